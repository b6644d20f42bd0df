// Staged locks on a small fixture: three pieces `pin1`..`pin3` in close-up img4, two cumulative
// stages, a progress clip `stone` placed by a drop (rest 5), stage segments 6-10 and 11-15 whose
// last offers item itm1; armed by hit10 and the placement flag hit11. Main view img1 shows copies.
#include "fixture.h"
#include "scene/clue_codes.h"
#include "scene/kinds/staged_lock.h"
#include "scene/rows.h"
#include "scene/tables.h"

namespace lb::scene::test {
namespace {

StagedLock lock() {
  return {.view = "img4",
          .prefix = "pin",
          .pieceFrames = 4,
          .arming = {"hit10", "hit11"},
          .stages = {{.targets = {2, 3, 1}, .flag = "hit12", .from = 6, .rest = 10, .mark = "mark1"},
                     {.targets = {2, 3, 4}, .flag = "hit13", .from = 11, .rest = 15, .mark = "mark2",
                      .effect = {hideSlots({"side2"})}}},
          .progress = "stone",
          .progressClass = "Stone_1",
          .placedRest = 5,
          .placedFlag = "hit11",
          .prize = {"itm1"},
          .copies = {"img1"}};
}

Level staged() {
  LevelBuilder b = skeleton(1, {4});
  b.nav("img1", {});
  b.view("img1").hotspots({"click4"});
  b.add(lock());
  b.drop({.view = "img4", .target = "stone", .slots = {"side3"}, .effect = {play("stone", 2), hideSlot(), set("hit11")}});
  return b.build();
}

struct StagedLockTest : SceneFixture {
  void SetUp() override {
    play(staged());
    tap("click4");
  }
  void arm() {
    player.run([&] {
      scene().put("hit10", 1);
      scene().showSlot("side2");
      scene().showSlot("side3");
    });
    drag("side3", "stone");
  }
  void setPins(int a, int b, int c) {
    taps("pin1", a - clip("pin1").currentFrame());
    taps("pin2", b - clip("pin2").currentFrame());
    taps("pin3", c - clip("pin3").currentFrame());
  }
  std::vector<int> pins() { return {clip("pin1").currentFrame(), clip("pin2").currentFrame(), clip("pin3").currentFrame()}; }
};

TEST_F(StagedLockTest, UnarmedPiecesDoNotMove) {
  tap("pin1");
  EXPECT_EQ(clip("pin1").currentFrame(), 1);
  player.run([&] { scene().put("hit10", 1); });
  tap("pin1");  // the stone is not placed yet
  EXPECT_EQ(clip("pin1").currentFrame(), 1);
}

TEST_F(StagedLockTest, StagesAreCreditedInOrderAndMoveTheProgressClip) {
  arm();
  EXPECT_EQ(clip("stone").currentFrame(), 5);
  setPins(2, 3, 1);
  EXPECT_EQ(flag("hit12"), 1);
  EXPECT_TRUE(visible("mark1"));
  EXPECT_EQ(clip("stone").currentFrame(), 10);
  EXPECT_TRUE(visible("side2"));
  setPins(2, 3, 4);
  EXPECT_EQ(flag("hit13"), 1);
  EXPECT_TRUE(visible("mark2"));
  EXPECT_FALSE(visible("side2"));
  EXPECT_EQ(clip("stone").currentFrame(), 15);
  tap("stone.itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_FALSE(visible("stone.itm1"));
  // Complete: pieces still step, nothing else changes.
  tap("pin1");
  EXPECT_EQ(clip("pin1").currentFrame(), 3);
  EXPECT_EQ(clip("stone").currentFrame(), 15);
}

TEST_F(StagedLockTest, ALaterPatternShownFirstCreditsNothing) {
  arm();
  setPins(1, 1, 4);
  setPins(2, 3, 4);  // the second pattern before the first is credited
  EXPECT_EQ(flag("hit12"), 0);
  EXPECT_EQ(flag("hit13"), 0);
  EXPECT_EQ(clip("stone").currentFrame(), 5);
  EXPECT_FALSE(visible("mark1"));
}

TEST_F(StagedLockTest, AStageCreditedMidSegmentJumpsTheProgressClip) {
  player.run([&] {
    scene().put("hit10", 1);
    scene().showSlot("side3");
  });
  dragTo("side3", centre("stone"), false);  // the placement segment is still playing
  ASSERT_LT(clip("stone").currentFrame(), 5);
  Point c = centre("pin1");
  player.press(c.x, c.y);
  player.release(c.x, c.y);
  player.tick();
  Point d = centre("pin2");
  for (int i = 0; i < 2; ++i) {
    player.press(d.x, d.y);
    player.release(d.x, d.y);
    player.tick();
  }
  EXPECT_EQ(flag("hit12"), 1);
  EXPECT_GE(clip("stone").currentFrame(), 6);
  settle();
  EXPECT_EQ(clip("stone").currentFrame(), 10);
}

TEST_F(StagedLockTest, EntryRestoresCreditedStagesAndResetsTheRest) {
  arm();
  setPins(2, 3, 1);
  tap("pin3");  // a piece of the uncredited stage, turned and then left
  tap("closebtn");
  // The main view's copies: posed, marks not drawn there, no taps.
  EXPECT_EQ(pins(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(clip("stone").currentFrame(), 10);
  tap("pin3");
  EXPECT_EQ(clip("pin3").currentFrame(), 1);
  tap("click4");
  EXPECT_EQ(pins(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(clip("stone").currentFrame(), 10);
  EXPECT_TRUE(visible("mark1"));
  EXPECT_FALSE(visible("mark2"));
}

TEST(StagedLockTables, SegmentsMustFollowEachOther) {
  StagedLock l = lock();
  l.stages[1].from = 8;
  LevelBuilder b = skeleton(1, {4});
  EXPECT_THROW(b.add(l), LevelError);
}

// The code a clue spells is the last stage's pattern; a clue view of an arming flag writes it, and a
// level may write it elsewhere without the table check calling it a code that opens no lock.
TEST(StagedLockCode, TheLastPatternIsTheLocksCode) {
  {
    LevelBuilder b = skeleton(1, {4, 5});
    b.nav("img1", {});
    b.view("img1").hotspots({"click4", "click5"});
    b.add(lock());
    b.view("img5").clue("hit10");
    Level level = b.build();
    EXPECT_EQ(lockCodes(level), std::vector<std::string>{"pin: 2 3 4"});
    const ViewDef& v = *std::find_if(level.views.begin(), level.views.end(), [](const ViewDef& d) { return d.label == "img5"; });
    EXPECT_EQ(clueText(level, v), "pin: 2 3 4");
  }
  {
    LevelBuilder b = skeleton(1, {4});
    b.nav("img1", {});
    b.view("img1").hotspots({"click4"});
    b.add(lock());
    addCodes(b, {{"img4", "2 3 4", {"hit10"}}});
    EXPECT_TRUE(checkTables(b.build()).empty());
  }
}

}  // namespace
}  // namespace lb::scene::test
