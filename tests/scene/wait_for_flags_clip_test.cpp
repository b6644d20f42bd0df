// Wait-for-flags clips on a small fixture: close-up img4 holds `pot` (first part 2..6, middle
// frame 6, second part 7..10, end frame 10 offering the item `key`), which waits for hit1..hit3;
// the slots side1..side3 dropped on it set those flags, each playing the first part. img1 poses
// the pot at its end frame once passed; img5 is another close-up.
#include "fixture.h"
#include "scene/kinds/wait_for_flags_clip.h"
#include "scene/objects.h"

namespace lb::scene::test {
namespace {

// Builds the clip under test; only the locking and the pass flag differ between tests. With an
// empty passFlag no single flag records the pass, so poseDone() has to go by hit1 to hit3.
WaitForFlagsClip pot(bool locks, std::string passFlag = "hit9") {
  WaitForFlagsClip c{.name = "pot", .className = "Pot_98", .middle = 6, .last = 10,
                     .flags = {"hit1", "hit2", "hit3"}, .passFlag = std::move(passFlag), .locks = locks,
                     .items = {"key"}};
  return c;
}

// Puts the clip in img4 both as an object and, through poseDone(), as a set-up step, which is what
// brings a passed pot back at frame 10 on re-entry. Each drop sets its own flag before
// contribute() starts the first part, so the flag is already in place when frame 6 tests them:
// side2 sets hit2, then plays 2 to 6.
Level fixture(const WaitForFlagsClip& c) {
  LevelBuilder level = skeleton(1, {4, 5});
  level.nav("img1", {});
  level.view("img1").hotspots({"click4", "click5"});
  Obj o = c.obj();
  o.role = "target";
  level.view("img4").add(o).step(c.poseDone());
  level.item({.name = "key", .slot = "side4", .taken = "itmtaken4"});
  for (int k = 1; k <= 3; ++k)
    level.drop({.view = "img4", .target = "pot", .slots = {"side" + std::to_string(k)},
                .effect = {hideSlot(), set("hit" + std::to_string(k)), c.contribute()}});
  return level.build();
}

struct WaitForFlagsClipTest : SceneFixture {
  // The slots are shown by hand, since no item in this level gives them, and the tap on click4
  // then enters img4. Tests begin inside the close-up with no flag set.
  void start(const WaitForFlagsClip& c) {
    play(fixture(c));
    player.run([&] {
      for (const char* s : {"side1", "side2", "side3"}) scene().showSlot(s);
    });
    tap("click4");
  }
  // Looked up by name on each call, so no test holds a reference across a view change.
  Clip& held() { return clip("pot"); }
  // The key exists from the end frame on.
  bool keyShown() {
    DisplayObject* key = scene().find("pot.key");
    return key && key->visible;
  }
};

TEST_F(WaitForFlagsClipTest, EachDropPlaysTheFirstPartAndOnlyTheLastInAnyOrderPassesToTheEnd) {
  for (auto order : {std::vector<const char*>{"side1", "side2", "side3"}, {"side3", "side1", "side2"}}) {
    SCOPED_TRACE(order.front());
    // The second order starts a new level within the same test, so the previous root is detached
    // first; on the first pass there may be none.
    if (root && root->parent()) root->parent()->removeChild(root.get());
    start(pot(false));
    EXPECT_EQ(held().currentFrame(), 1);
    for (std::size_t i = 0; i < order.size(); ++i) {
      drag(order[i], "pot");
      // With three drops, the first two stop at frame 6 with hit9 still 0, and the third runs on
      // to 10.
      bool last = i + 1 == order.size();
      EXPECT_EQ(held().currentFrame(), last ? 10 : 6);
      EXPECT_FALSE(held().isPlaying());
      EXPECT_EQ(flag("hit9"), last ? 1 : 0);
      EXPECT_EQ(keyShown(), last);
    }
    tap("pot.key");
    EXPECT_EQ(flag("itmtaken4"), 1);
    EXPECT_TRUE(scene().slot("side4")->visible);
  }
}

TEST_F(WaitForFlagsClipTest, AFlagSetWhileItWaitsDoesNotMoveItUntilTheNextContribution) {
  start(pot(false));
  drag("side1", "pot");
  ASSERT_EQ(held().currentFrame(), 6);
  // Sets hit2 without a contribution. The flags are tested only when the first part reaches frame
  // 6, so the later drop of side3 finds all three set although side2 was never dropped.
  player.run([&] { scene().put("hit2", 1); });
  settle();
  EXPECT_EQ(held().currentFrame(), 6);
  drag("side3", "pot");
  EXPECT_EQ(held().currentFrame(), 10);
  EXPECT_EQ(flag("hit9"), 1);
}

TEST_F(WaitForFlagsClipTest, ALockFreeContributionWhilePlayingRestartsTheFirstPart) {
  start(pot(false));
  Point at = centre("pot");
  // The false leaves the clip running after the drop, where drag() returns with it at rest.
  dragTo("side1", at, false);
  ASSERT_TRUE(held().isPlaying());
  int before = held().currentFrame();
  ticks(1);
  ASSERT_GT(held().currentFrame(), before);
  dragTo("side2", at, false);  // restarts from frame 2 and still tests at M
  EXPECT_LE(held().currentFrame(), 3);
  settle();
  // hit1 and hit2 are set but hit3 is not, so the restarted part stops at the middle.
  EXPECT_EQ(held().currentFrame(), 6);
  EXPECT_EQ(flag("hit9"), 0);
}

TEST_F(WaitForFlagsClipTest, ReenteringShowsAWaitingClipOnFrameOneAndAPassedOneAtItsEndWithItsItem) {
  start(pot(false));
  drag("side1", "pot");
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(held().currentFrame(), 1);  // a waiting state is not posed again
  // hit1 outlives the re-entry even though the pot shows frame 1, so these two drops complete the
  // set.
  drag("side2", "pot");
  drag("side3", "pot");
  ASSERT_EQ(flag("hit9"), 1);
  // The first round finds the key and takes it; the second re-enters with itmtaken4 set and finds
  // it hidden.
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    tap("closebtn");
    tap("click4");
    EXPECT_EQ(held().currentFrame(), 10);
    EXPECT_EQ(keyShown(), !taken);
    if (!taken) tap("pot.key");
  }
}

TEST_F(WaitForFlagsClipTest, WithoutAPassFlagTheViewPosesItFromAllOfItsFlags) {
  start(pot(false, ""));
  for (const char* s : {"side1", "side2", "side3"}) drag(s, "pot");
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(held().currentFrame(), 10);
  EXPECT_TRUE(keyShown());
}

TEST_F(WaitForFlagsClipTest, TheLockingFormHoldsInputThroughBothPartsUntilItsEndAction) {
  start(pot(true));
  Point at = centre("pot");
  dragTo("side1", at, false);
  ticks(1);
  EXPECT_FALSE(scene().inputOn());
  settle();
  EXPECT_EQ(held().currentFrame(), 6);
  EXPECT_TRUE(scene().inputOn());  // waiting: input back on
  drag("side2", "pot");
  dragTo("side3", at, false);
  ticks(1);
  ASSERT_FALSE(scene().inputOn());
  // The close button is refused all the way to the end frame, past the middle.
  for (int i = 0; i < 12 && held().isPlaying(); ++i) {
    tapNow("closebtn");
    EXPECT_EQ(view(), "img4");
  }
  settle();
  EXPECT_EQ(held().currentFrame(), 10);
  EXPECT_TRUE(scene().inputOn());
  EXPECT_EQ(flag("hit9"), 1);
  EXPECT_TRUE(keyShown());
}

TEST(WaitForFlagsClipTables, AClipNeedsANameFlagsAndFramesInOrder) {
  WaitForFlagsClip ok{.name = "w", .middle = 5, .last = 8, .flags = {"hit1"}};
  EXPECT_NO_THROW(ok.obj());
  // Changes a copy of the valid clip, so each case below breaks one rule alone and obj() is what
  // throws.
  auto broken = [&](auto change) {
    WaitForFlagsClip c = ok;
    change(c);
    return c;
  };
  EXPECT_THROW(broken([](auto& c) { c.name = ""; }).obj(), LevelError);
  EXPECT_THROW(broken([](auto& c) { c.flags.clear(); }).obj(), LevelError);
  // The middle must come after the first part's start on frame 2, and in the next case the last
  // frame after the middle: 5 and 5 is refused.
  EXPECT_THROW(broken([](auto& c) { c.middle = 2; }).obj(), LevelError);
  EXPECT_THROW(broken([](auto& c) { c.last = 5; }).obj(), LevelError);
  EXPECT_THROW(broken([](auto& c) { c.restsOnTwo = true; }).obj(), LevelError);  // first part from 3
  // A lock starting on frame 6 would come after the middle, frame 5.
  EXPECT_THROW(broken([](auto& c) { c.locks = true; c.lockFrom = 6; }).obj(), LevelError);
  EXPECT_NO_THROW(broken([](auto& c) { c.restsOnTwo = true; c.from = 3; }).obj());
}

}  // namespace
}  // namespace lb::scene::test
