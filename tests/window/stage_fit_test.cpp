/*
 * Checks how StageFit maps between window pixels and an 800 x 480 stage. Width and height scale
 * independently, so the stage is stretched to fill the window whatever its shape. Each test calls
 * resize() before it reads a mapping, since the scales follow the latest usable window size.
 */
#include <gtest/gtest.h>

#include "platform/sdl/stage_fit.h"

namespace lb::sdl {
namespace {

struct FitCase {
  int windowW, windowH;
  double winX, winY;      // a point in the window
  double stageX, stageY;  // where it lands on the 800 x 480 stage
};

class StageFitTest : public ::testing::TestWithParam<FitCase> {};

// In the 1000 x 300 case the scales are 1.25 and 0.625, so the corner 1000,300 lands on 800,480.
TEST_P(StageFitTest, WindowPointsLandOnTheStretchedStage) {
  const FitCase& c = GetParam();
  StageFit fit(800, 480);
  fit.resize(c.windowW, c.windowH);
  Point p = fit.toStage(c.winX, c.winY);
  EXPECT_DOUBLE_EQ(p.x, c.stageX);
  EXPECT_DOUBLE_EQ(p.y, c.stageY);
  // The whole stage covers the whole window: no bars, no cropping.
  Rect whole = fit.toWindow({0, 0, 800, 480});
  EXPECT_DOUBLE_EQ(whole.x, 0);
  EXPECT_DOUBLE_EQ(whole.y, 0);
  EXPECT_DOUBLE_EQ(whole.w, c.windowW);
  EXPECT_DOUBLE_EQ(whole.h, c.windowH);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, StageFitTest,
                         ::testing::Values(FitCase{800, 480, 400, 240, 400, 240},   // default size
                                           FitCase{1600, 960, 800, 480, 400, 240},  // twice as big
                                           FitCase{400, 480, 200, 120, 400, 120},   // narrower only
                                           FitCase{800, 240, 100, 240, 100, 480},   // lower only
                                           FitCase{1000, 300, 1000, 300, 800, 480},  // far corner
                                           FitCase{333, 777, 0, 0, 0, 0}));          // origin stays

// The second resize replaces the first: the scales become 1.5 and 0.75. Going to the stage divides
// by them (600 / 1.5 = 400), and going to the window multiplies positions and sizes alike (50 *
// 1.5 = 75).
TEST(StageFit, ResizeChangesTheMappingBothWays) {
  StageFit fit(800, 480);
  fit.resize(800, 480);
  fit.resize(1200, 360);
  Point p = fit.toStage(600, 180);
  EXPECT_DOUBLE_EQ(p.x, 400);
  EXPECT_DOUBLE_EQ(p.y, 240);
  Rect r = fit.toWindow({100, 100, 50, 20});
  EXPECT_DOUBLE_EQ(r.x, 150);
  EXPECT_DOUBLE_EQ(r.y, 75);
  EXPECT_DOUBLE_EQ(r.w, 75);
  EXPECT_DOUBLE_EQ(r.h, 15);
}

// A 0 x 0 size is ignored; scales of zero could not be inverted to find a stage point.
TEST(StageFit, MinimisedWindowKeepsTheLastScale) {
  StageFit fit(800, 480);
  fit.resize(1600, 480);
  fit.resize(0, 0);
  EXPECT_DOUBLE_EQ(fit.scaleX(), 2);
  EXPECT_DOUBLE_EQ(fit.scaleY(), 1);
}

// The window size drops out: 0.25 of the 800-wide stage is 200 at any resolution.
TEST(StageFit, TouchPositionsAreFractionsOfTheWindow) {
  StageFit fit(800, 480);
  fit.resize(1024, 768);
  Point p = fit.fromNormalised(0.25, 0.5);
  EXPECT_DOUBLE_EQ(p.x, 200);
  EXPECT_DOUBLE_EQ(p.y, 240);
}

}  // namespace
}  // namespace lb::sdl
