// Guarded pick-up clips on a small fixture: close-up img4 holds `box` (frames 1..6, part `gem`
// armed at 6), which side1 dropped on it starts; the tap on `gem` shows side2 and sets hit5 only
// while the guard flag hit3 has the guard's value. img1 poses the box armed once hit4 is 1, as a
// view entered after the start does. The effect-sound set is on, so a pick-up sound would show.
#include <algorithm>

#include "fixture.h"
#include "scene/kinds/guarded_pickup_clip.h"
#include "scene/objects.h"

namespace lb::scene::test {
namespace {

GuardedPickupClip box(double guardValue, bool locks) {
  return {.name = "box", .className = "Box_12", .part = "gem", .arming = 6, .locks = locks,
          .guard = {"hit3", guardValue}, .slot = "side2", .taken = "hit5"};
}

Level fixture(const GuardedPickupClip& c) {
  LevelBuilder level = skeleton(1, {4, 5}, 4, SoundSet::EffectsOnly);
  level.nav("img1", {});
  level.view("img1").hotspots({"click4", "click5"});
  level.view("img4").add(withRole(c.obj(), "target")).step(c.poseArmed({"hit4", 1}));
  level.add(c);
  level.drop({.view = "img4", .target = "box", .slots = {"side1"},
              .effect = {play("box", 2), hideSlot(), set("hit4")}});
  return level.build();
}

struct GuardedPickupClipTest : SceneFixture {
  void start(const GuardedPickupClip& c) {
    if (root && root->parent()) root->parent()->removeChild(root.get());
    play(fixture(c));
    player.run([&] { scene().showSlot("side1"); });
    tap("click4");
    drag("side1", "box");
  }
  bool gemShown() {
    DisplayObject* gem = scene().find("box.gem");
    return gem && gem->visible;
  }
  int pickUpSounds() {
    return static_cast<int>(std::count_if(sound.calls().begin(), sound.calls().end(),
                                           [](const auto& c) { return c.op == "play" && c.name == "snd2"; }));
  }
};

TEST_F(GuardedPickupClipTest, ATapActsOnlyWhileTheGuardHoldsAndAFailedTapLeavesThePartToTapAgain) {
  for (double guardValue : {1.0, 0.0}) {
    SCOPED_TRACE(guardValue);
    start(box(guardValue, true));
    ASSERT_EQ(clip("box").currentFrame(), 6);
    ASSERT_TRUE(gemShown());
    player.run([&] { scene().put("hit3", 1 - guardValue); });
    tap("box.gem");
    EXPECT_TRUE(gemShown());
    EXPECT_FALSE(scene().slot("side2")->visible);
    EXPECT_EQ(flag("hit5"), 0);
    player.run([&] { scene().put("hit3", guardValue); });
    tap("box.gem");
    EXPECT_FALSE(gemShown());
    EXPECT_TRUE(scene().slot("side2")->visible);
    EXPECT_EQ(flag("hit5"), 1);
    EXPECT_EQ(flag("itmtaken2"), 0);  // no item's taken flag is touched
    EXPECT_EQ(pickUpSounds(), 0);
  }
}

TEST_F(GuardedPickupClipTest, PosedAtItsArmingFrameAgainThePartIsArmedUntilTakenAndHiddenAfter) {
  start(box(1, true));
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("box").currentFrame(), 6);
  EXPECT_TRUE(gemShown());
  player.run([&] { scene().put("hit3", 1); });
  tap("box.gem");  // armed again by the pose: the tap acts
  ASSERT_EQ(flag("hit5"), 1);
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("box").currentFrame(), 6);
  EXPECT_FALSE(gemShown());
}

TEST_F(GuardedPickupClipTest, TheLockingFormHoldsInputUntilTheArmingFrameAndTheLockFreeOneDoesNot) {
  for (bool locks : {true, false}) {
    SCOPED_TRACE(locks);
    if (root && root->parent()) root->parent()->removeChild(root.get());
    play(fixture(box(1, locks)));
    player.run([&] { scene().showSlot("side1"); });
    tap("click4");
    dragTo("side1", centre("box"), false);
    ticks(1);
    ASSERT_TRUE(clip("box").isPlaying());
    EXPECT_EQ(scene().inputOn(), !locks);
    tapNow("closebtn");
    settle();
    // Left while it played (lock-free): the view entered again shows it armed.
    if (!locks) {
      EXPECT_EQ(view(), "img1");
      tap("click4");
    }
    EXPECT_EQ(clip("box").currentFrame(), 6);
    EXPECT_TRUE(scene().inputOn());
    EXPECT_TRUE(gemShown());
  }
}

TEST(GuardedPickupClipTables, AClipNeedsANamePartGuardSlotAndTakenFlag) {
  GuardedPickupClip ok = box(1, true);
  EXPECT_NO_THROW(ok.obj());
  for (auto change : std::vector<void (*)(GuardedPickupClip&)>{
           [](GuardedPickupClip& c) { c.name = ""; }, [](GuardedPickupClip& c) { c.part = ""; },
           [](GuardedPickupClip& c) { c.arming = 1; }, [](GuardedPickupClip& c) { c.guard.field = ""; },
           [](GuardedPickupClip& c) { c.slot = ""; }, [](GuardedPickupClip& c) { c.taken = ""; }}) {
    GuardedPickupClip c = ok;
    change(c);
    EXPECT_THROW(c.obj(), LevelError);
  }
}

}  // namespace
}  // namespace lb::scene::test
