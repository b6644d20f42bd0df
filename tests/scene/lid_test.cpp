// A lid over an item on a small fixture: close-up img4 holds itm1 under the prop `lid`, which
// opens on frame 2 and from then on lets taps through to the item.
#include "fixture.h"
#include "scene/objects.h"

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

}  // namespace
}  // namespace lb::scene::test
