// Switch clips on a small fixture: `swit` in close-up img4 (live at frame 2, enabled by hit11,
// made usable by a drop), and a second clip `pair` in close-up img5, live from frame 1, whose two
// parts with swit's part form a joint group that counts up once.
#include "fixture.h"
#include "scene/kinds/switch_clip.h"

namespace lb::scene::test {
namespace {

Level switches(bool joint) {
  LevelBuilder b = skeleton(1, {4, 5});
  b.nav("img1", {});
  b.view("img1").hotspots({"click4", "click5"});
  SwitchClip swit{.name = "swit", .className = "Switch_1", .parts = {{"swit1", "hit10"}}, .live = 2, .enabling = all({"hit11"})};
  SwitchClip pair{.name = "pair", .className = "Switch_2", .parts = {{"left", "hit12"}, {"right", "hit13"}}};
  if (joint) {
    // The group spans both clips, so both carry it.
    pair.group = swit.group = {"hit10", "hit12", "hit13"};
    pair.effect = swit.effect = {countUp(0), set("hit14")};
  }
  b.view("img4").add(swit.obj()).step(poseIf("swit", {"hit11"}, 2));
  b.drop({.view = "img4", .target = "swit", .slots = {"side1"}, .effect = {pose("swit", 2), hideSlot(), set("hit11")}});
  b.counters(1);
  b.view("img5").add(pair.obj());
  return b.build();
}

struct SwitchClipTest : SceneFixture {
  void place() {
    tap("click4");
    player.run([&] { scene().showSlot("side1"); });
    drag("side1", "swit");
  }
};

TEST_F(SwitchClipTest, APartTurnsOnOnceWhenUsableAndStaysOn) {
  play(switches(false));
  tap("click4");
  tap("swit.swit1");  // not usable yet: the clip rests on frame 1 without a live part
  EXPECT_EQ(flag("hit10"), 0);
  EXPECT_EQ(clip("swit.swit1").currentFrame(), 1);
  tap("closebtn");
  place();
  tap("swit.swit1");
  EXPECT_EQ(flag("hit10"), 1);
  EXPECT_EQ(clip("swit.swit1").currentFrame(), 2);
  tap("swit.swit1");
  EXPECT_EQ(clip("swit.swit1").currentFrame(), 2);
  // A later entry poses the part on from its flag.
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("swit").currentFrame(), 2);
  EXPECT_EQ(clip("swit.swit1").currentFrame(), 2);
  EXPECT_TRUE(scene().inputOn());
}

TEST_F(SwitchClipTest, TheJointEffectRunsOnceOnTheCompletingTapInEitherClip) {
  play(switches(true));
  tap("click5");
  tap("pair.left");
  tap("pair.right");
  EXPECT_EQ(flag("hit14"), 0);  // swit1 is still off
  tap("closebtn");
  place();
  tap("swit.swit1");
  EXPECT_EQ(flag("hit14"), 1);
  EXPECT_EQ(flag("countNum"), 1);
  tap("closebtn");
  tap("click5");
  tap("pair.left");
  tap("pair.right");
  EXPECT_EQ(flag("countNum"), 1);
}

TEST(SwitchClipTables, APartNeedsAFlag) {
  EXPECT_THROW((SwitchClip{.name = "s", .parts = {{"p", ""}}}.obj()), LevelError);
  EXPECT_THROW((SwitchClip{.name = "s", .parts = {{"p", "hit1"}}, .group = {"hit1"}}.obj()), LevelError);
}

}  // namespace
}  // namespace lb::scene::test
