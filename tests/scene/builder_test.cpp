// The builder's own bookkeeping: the order of the views it hands over, a view declared again, and
// a builder moved (as a function returning one moves it) with the view builders it handed out.
#include "fixture.h"
#include "scene/objects.h"

namespace lb::scene::test {
namespace {

std::vector<std::string> labels(const Level& level) {
  std::vector<std::string> out;
  for (const ViewDef& v : level.views) out.push_back(v.label);
  return out;
}

TEST(LevelBuilder, HandsTheViewsOverByFrameAndViewsOfNoFrameByLabel) {
  LevelBuilder b(1);
  b.view("zz");  // named before it is declared, and never declared: frame 0
  b.standardViews(2, {4});
  b.view("aa");
  b.addView("img3", 12, false);
  Level level = b.build();
  EXPECT_EQ(labels(level), (std::vector<std::string>{"aa", "zz", "img1", "img2", "img3", "img4"}));
}

TEST(LevelBuilder, AViewDeclaredAgainStartsAfresh) {
  LevelBuilder b(1);
  b.standardViews(1, {4});
  b.view("img4").add(still("lamp", "prop", 2));
  b.addView("img4", 9, false);
  b.view("img4").add(still("desk", "prop", 2));
  Level level = b.build();
  const ViewDef& v = level.views.back();
  ASSERT_EQ(v.label, "img4");
  EXPECT_EQ(v.frame, 9);
  ASSERT_EQ(v.objects.size(), 1u);
  EXPECT_EQ(v.objects[0].name, "desk");
}

TEST(LevelBuilder, AMovedBuilderKeepsTheViewBuildersItHandedOut) {
  LevelBuilder from(1);
  from.standardViews(1, {4});
  ViewBuilder& close = from.view("img4");
  close.add(still("lamp", "prop", 2));
  LevelBuilder to(std::move(from));
  EXPECT_EQ(&to.view("img4"), &close);
  EXPECT_EQ(&close.level(), &to);
  close.add(still("desk", "prop", 2));
  close.level().item(ItemDef{"itm1", "side1", "itmtaken1"});
  Level level = to.build();
  const ViewDef& v = level.views.back();
  ASSERT_EQ(v.objects.size(), 2u);
  EXPECT_EQ(v.objects[1].name, "desk");
  ASSERT_EQ(level.items.size(), 1u);
  EXPECT_EQ(level.items[0].name, "itm1");
}

}  // namespace
}  // namespace lb::scene::test
