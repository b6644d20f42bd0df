// A lid over an item on a small fixture: close-up img4 holds itm1 under the prop `lid`, which
// opens on frame 2 and from then on lets taps through to the item.
#include "fixture.h"
#include "scene/objects.h"
#include "scene/rows.h"

namespace lb::scene::test {
namespace {

Level lidLevel() {
  LevelBuilder b = skeleton(1, {4});
  b.view("img1").hotspots({"click4"});
  ViewBuilder& v = b.view("img4");
  v.item("itm1");
  Obj lid = withRole(smallClip("lid", "Lid_1", 2, Form::LockFree), "prop");
  lid.covers = "itm1";
  lid.at(2, {letTapsThrough()});
  v.add(lid).prop({.name = "lid", .flag = "hit2", .posed = true});
  return b.build();
}

struct LidTest : SceneFixture {};

TEST_F(LidTest, AClosedLidTakesTheTapsOfTheItemUnderIt) {
  play(lidLevel());
  tap("click4");
  tap("itm1");  // the lid lies over it: the tap opens the lid
  EXPECT_EQ(flag("hit2"), 1);
  EXPECT_EQ(flag("itmtaken1"), 0);
  EXPECT_FALSE(visible("side1"));
  tap("itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_TRUE(visible("side1"));
}

TEST_F(LidTest, ALidPosedOpenOnEntryLetsTapsThroughAgain) {
  play(lidLevel());
  tap("click4");
  tap("lid");
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("lid").currentFrame(), 2);
  tap("itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
}

// A lid row over two items, of its own class, that holds input while it opens (late stop: input
// back one frame before it rests open on frame 4).
Level shutterLevel() {
  ClipTable t(99);
  t.lids({{"shutter", "prop", {"itm1", "itm2"}, 4, "Shutter_3", Form::LateStop}});
  LevelBuilder b = skeleton(1, {4});
  b.view("img1").hotspots({"click4"});
  ViewBuilder& v = b.view("img4");
  v.item("itm1").item("itm2");
  v.add(t("shutter")).prop({.name = "shutter", .flag = "hit2", .rest = 4});
  return b.build();
}

TEST_F(LidTest, ALidRowCoversSeveralItemsInItsOwnClassAndForm) {
  ClipTable t(99);
  t.lids({{"shutter", "prop", {"itm1", "itm2"}, 4, "Shutter_3", Form::LateStop}, {"flap", "", "itm3", 2}});
  Obj shutter = t("shutter");
  EXPECT_EQ(shutter.className, "Shutter_3");
  EXPECT_EQ(shutter.covers, (CoverList{"itm1", "itm2"}));
  ASSERT_EQ(shutter.steps.count(2), 1u);
  EXPECT_EQ(shutter.steps.at(2).front().text, lockInput().text);
  ASSERT_EQ(shutter.steps.count(3), 1u);
  EXPECT_EQ(shutter.steps.at(3).front().text, unlockInput().text);
  EXPECT_EQ(shutter.steps.at(4).back().text, letTapsThrough().text);
  Obj flap = t("flap");  // the defaults: its name as class, no input held
  EXPECT_EQ(flap.className, "flap");
  EXPECT_EQ(flap.steps.count(2), 1u);
  EXPECT_EQ(flap.steps.at(2).back().text, letTapsThrough().text);
  for (const Step& s : flap.steps.at(2)) EXPECT_NE(s.text, lockInput().text);

  play(shutterLevel());
  tap("click4");
  tap("itm2");  // closed, it lies over both: the tap opens it
  EXPECT_EQ(flag("hit2"), 1);
  EXPECT_EQ(clip("shutter").currentFrame(), 4);
  EXPECT_EQ(flag("itmtaken1"), 0);
  EXPECT_EQ(flag("itmtaken2"), 0);
  tap("itm1");
  tap("itm2");
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_EQ(flag("itmtaken2"), 1);
}

}  // namespace
}  // namespace lb::scene::test
