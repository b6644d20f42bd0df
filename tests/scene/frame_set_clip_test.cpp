// Frame-set clips on a small fixture: close-up img4 holds the targets lock1 and lock2 (clips that
// rest on every frame; lock1's frame 2 also sets hit20) and one frame-set clip `ekey` of 17 frames,
// played by the drop of side1 on `teeth`; a chained clip `spin` can be started by a set step.
#include "fixture.h"
#include "scene/kinds/frame_set_clip.h"

namespace lb::scene::test {
namespace {

using Lock = FrameSetClip::Lock;

// Rests on each of its frames, so the clip stays wherever a set step sends it and currentFrame()
// can be read at leisure afterwards.
Obj resting(const char* name, int frames) {
  Obj o;
  o.name = name;
  o.role = "clip";
  o.frames = frames;
  for (int f = 1; f <= frames; ++f) o.at(f, {rest()});
  return o;
}

Obj plain(const char* name, const char* role) {
  Obj o;
  o.name = name;
  o.role = role;
  return o;
}

FrameSetClip ekey(Lock lock = Lock::Full) {
  return {.name = "ekey", .className = "mc_181", .last = 17, .lock = lock, .sets = {{.at = 17, .target = "lock1"}}};
}

Level fixture(const FrameSetClip& c) {
  LevelBuilder level = skeleton(1, {4});
  level.nav("img1", {});
  level.view("img1").hotspots({"click4"});
  ViewBuilder& v = level.view("img4");
  v.add(plain("teeth", "target"));
  v.add(resting("lock1", 4).at(2, {set("hit20")}));
  v.add(resting("lock2", 4));
  // Resting on frames 1 and 6, it stays put until something starts it; started from frame 2 it
  // runs on and stops at 6.
  Obj spin = plain("spin", "clip");
  spin.frames = 6;
  v.add(spin.at(1, {rest()}).at(6, {rest()}));
  v.add(c.obj());
  level.drop({.view = "img4", .target = "teeth", .slots = {"side1"}, .effect = {play("ekey", 2), hideSlot()}});
  return level.build();
}

struct FrameSetClipTest : SceneFixture {
  void start(const FrameSetClip& c) {
    // A test may call start() several times, as the loop over the lock forms does. load()
    // overwrites `root`, so the previous timeline has to leave the stage first or it would stay
    // there beside the new one.
    if (root && root->parent()) root->parent()->removeChild(root.get());
    root.reset();
    play(fixture(c));
    player.run([&] { scene().showSlot("side1"); });
    tap("click4");
  }
  // Drops side1 and returns after the release's turn: ekey has played on to frame 3.
  void drop() { dragTo("side1", centre("teeth"), false); }
};

TEST_F(FrameSetClipTest, TheExitKeyLocksInputUntilItsTargetRestsOnItsLastFrame) {
  start(ekey());
  drop();
  // drop() returns on frame 3 and each tick moves one frame, so 14 passes check frames 3 to 16 and
  // the loop leaves the clip on 17.
  for (int f = 3; f < 17; ++f) {
    ASSERT_EQ(clip("ekey").currentFrame(), f);
    EXPECT_FALSE(scene().inputOn()) << "frame " << f;
    EXPECT_EQ(clip("lock1").currentFrame(), 1) << "frame " << f;
    player.tick();
  }
  EXPECT_EQ(clip("ekey").currentFrame(), 17);
  EXPECT_TRUE(scene().inputOn());
  EXPECT_EQ(clip("lock1").currentFrame(), 2);
  EXPECT_EQ(flag("hit20"), 1);  // the target's frame step ran
  ticks(3);
  EXPECT_EQ(clip("ekey").currentFrame(), 17);
  EXPECT_EQ(clip("lock1").currentFrame(), 2);
}

TEST_F(FrameSetClipTest, AnUnmetConditionLeavesTheTargetAndIsNotTriedAgain) {
  FrameSetClip c = ekey();
  // Both steps sit on frame 17, with hit11 set and hit12 clear: lock2 needs both flags and stays
  // on 1, while lock1 needs hit11 alone and moves to 2, the frame used when no `to` is given.
  c.sets = {{.at = 17, .target = "lock2", .to = 3, .condition = {"hit11", "hit12"}},
            {.at = 17, .target = "lock1", .condition = {"hit11"}}};
  start(c);
  player.run([&] { scene().put("hit11", 1); });
  drag("side1", "teeth");
  EXPECT_EQ(clip("lock2").currentFrame(), 1);
  EXPECT_EQ(clip("lock1").currentFrame(), 2);
  // Conditions are read when the clip reaches the step's frame, so meeting one later, while ekey
  // rests on 17, moves nothing.
  player.run([&] { scene().put("hit12", 1); });
  settle();
  ticks(5);
  EXPECT_EQ(clip("lock2").currentFrame(), 1);
}

TEST_F(FrameSetClipTest, MiddleFramesActOnTheWayAndAJumpToTheLastRunsOnlyItsOwn) {
  FrameSetClip c = ekey();
  c.sets = {{.at = 9, .target = "lock2", .to = 4}, {.at = 17, .target = "lock1", .to = 3}};
  start(c);
  drop();
  ticks(5);
  EXPECT_EQ(clip("ekey").currentFrame(), 8);
  EXPECT_EQ(clip("lock2").currentFrame(), 1);
  ticks(1);
  EXPECT_EQ(clip("lock2").currentFrame(), 4);
  EXPECT_EQ(clip("lock1").currentFrame(), 1);
  settle();
  EXPECT_EQ(clip("lock1").currentFrame(), 3);

  // A fresh visit: the view rests the clip on its last frame.
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("lock1").currentFrame(), 1);
  // The jump passes over frame 9, so the step there does not run and lock2 keeps frame 1; the step
  // on 17 runs within the jump itself, before another tick.
  player.run([&] { clip("ekey").gotoAndStop(17); });
  EXPECT_EQ(clip("lock1").currentFrame(), 3);
  EXPECT_EQ(clip("lock2").currentFrame(), 1);
}

TEST_F(FrameSetClipTest, EachLockFormGivesInputBackOnItsOwnFrame) {
  struct Case {
    const char* name;
    Lock lock;
    int lastOff;  // 0: never off
  };
  for (Case k : {Case{"full", Lock::Full, 16}, Case{"late stop", Lock::LateStop, 15}, Case{"none", Lock::None, 0}}) {
    SCOPED_TRACE(k.name);
    start(ekey(k.lock));
    drop();
    for (int f = 3; f < 17; ++f) {
      ASSERT_EQ(clip("ekey").currentFrame(), f);
      // With lastOff 15, frame 15 expects input off and frame 16 expects it on. With lastOff 0 the
      // bracket is false, so input is expected on throughout.
      EXPECT_EQ(scene().inputOn(), !(k.lastOff && f <= k.lastOff)) << "frame " << f;
      player.tick();
    }
    EXPECT_TRUE(scene().inputOn());
    EXPECT_EQ(clip("lock1").currentFrame(), 2);
  }
}

TEST_F(FrameSetClipTest, ATapBetweenTheLateUnlockAndTheLastFrameIsAccepted) {
  start(ekey(Lock::LateStop));
  drop();
  // 3 + 13 = 16: the late stop has given input back here, while the clip is still one frame short
  // of its end.
  ticks(13);
  ASSERT_EQ(clip("ekey").currentFrame(), 16);
  tapNow("closebtn");
  EXPECT_EQ(view(), "img1");
}

TEST_F(FrameSetClipTest, AClipThatDoesNotRestOnItsLastFrameEndsOnItsFirstPicture) {
  FrameSetClip c = ekey();
  // Without the rest on 17 the clip runs round to frame 1 and stops there. The steps on 17 have
  // run by then, and two sets on the same frame both act.
  c.rests = false;
  c.sets.push_back({.at = 17, .target = "lock2", .to = 3, .chain = "spin"});
  start(c);
  drag("side1", "teeth");
  EXPECT_EQ(clip("ekey").currentFrame(), 1);
  EXPECT_EQ(clip("lock1").currentFrame(), 2);
  EXPECT_EQ(clip("lock2").currentFrame(), 3);
  EXPECT_EQ(clip("spin").currentFrame(), 6);  // chained from frame 2, played to its end
  EXPECT_TRUE(scene().inputOn());
}

TEST(FrameSetClipTables, StepsOutsideTheClipAndFormsWithoutFramesAreRefused) {
  struct Case {
    const char* name;
    FrameSetClip clip;
  };
  // A set step is refused on frame 2, where the drop starts the clip, and past `last`. A late stop
  // is refused with 2 frames and accepted with 3, as the last check shows.
  for (const Case& c : {
           Case{"no name", {.last = 5}},
           Case{"set on frame 2", {.name = "k", .last = 5, .sets = {{.at = 2, .target = "t"}}}},
           Case{"set past the end", {.name = "k", .last = 5, .sets = {{.at = 6, .target = "t"}}}},
           Case{"no target", {.name = "k", .last = 5, .sets = {{.at = 5}}}},
           Case{"late stop too short", {.name = "k", .last = 2, .lock = Lock::LateStop}},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(c.clip.obj(), LevelError);
  }
  EXPECT_NO_THROW((FrameSetClip{.name = "k", .last = 3, .lock = Lock::LateStop, .sets = {{.at = 3, .target = "t"}}}.obj()));
}

}  // namespace
}  // namespace lb::scene::test
