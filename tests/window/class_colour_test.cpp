#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/sdl/class_colour.h"

namespace lb::sdl {
namespace {

TEST(ClassColour, HashIsStandardFnv1a) {
  // Published FNV-1a values: a platform's std::hash would not give these everywhere.
  EXPECT_EQ(nameHash(""), 2166136261u);
  EXPECT_EQ(nameHash("a"), 0xe40c292cu);
  EXPECT_EQ(nameHash("foobar"), 0xbf9cf968u);
}

TEST(ClassColour, SameNameSameColourAcrossRuns) {
  // Recorded values: a change here changes every placeholder on screen.
  EXPECT_EQ(classColour("DemoButton"), classColour(std::string("Demo") + "Button"));
  const Rgb recorded = classColour("rect_4");
  EXPECT_EQ(recorded, (Rgb{195, 191, 255}));
}

TEST(ClassColour, ColoursAreDistinctAndPaleEnoughForBlackLabels) {
  std::set<std::tuple<int, int, int>> seen;
  for (int i = 1; i <= 40; ++i) {
    Rgb c = classColour("side" + std::to_string(i));
    seen.insert({c.r, c.g, c.b});
    double luminance = (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 255;
    EXPECT_GT(luminance, 0.5) << "side" << i;
  }
  EXPECT_GE(seen.size(), 36u);  // a few near-collisions at most among 40 similar names
}

}  // namespace
}  // namespace lb::sdl
