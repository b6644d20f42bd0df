// Dial locks in their three guards, placed pieces, re-pose when solved, and dial boxes with their
// live main-view copies and where those stand.
#include <algorithm>
#include <functional>

#include "fixture.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/dial_lock.h"
#include "scene/objects.h"
#include "scene/rows.h"

namespace lb::scene::test {
namespace {

LevelBuilder dialLevel(int* effects) {
  LevelBuilder b = skeleton(1, {4, 5, 6, 7, 8}, 6, SoundSet::Full);
  b.flags(60, 10);
  b.view("img1").hotspots({"click4", "click5", "click6", "click7", "click8"});
  Obj lock1;
  lock1.name = "lock1";
  lock1.role = "prop";
  lock1.frames = 2;
  b.view("img4").add(lock1);
  b.add(DialLock{.view = "img4",
                 .rule = {.prefix = "dol",
                          .targets = {2, 1, 3},
                          .needs = {{"hit14"}},
                          .solved = "hit15",
                          .effect = {pose("lock1", 2), hideSlots({"side5"})},
                          .pieceFrames = 3},
                 .whenSolved = {pose("lock1", 2)}});
  b.add(DialLock{
      .view = "img5",
      .rule = {.prefix = "arr", .targets = {2, 2}, .solved = "hit21", .guard = Guard::Arming, .arming = {"hit20"}}});
  b.add(DialLock{.view = "img6",
                 .rule = {.prefix = "sol",
                          .targets = {2},
                          .guard = Guard::Unguarded,
                          .effect = {custom("count", [effects](StepContext&) { ++*effects; })}}});
  b.add(DialLock{.view = "img7",
                 .rule = {.prefix = "jol", .targets = {1, 2}, .solved = "hit36", .pieceFrames = 4},
                 .copies = {"img1"},
                 .placed = {"hit27", "hit28"}});
  b.add(DialBox{.name = "door1",
                .className = "IXFJXFKJF_54",
                .views = {"img8", "img1"},
                .rule = {.prefix = "aol",
                         .targets = {2, 3},
                         .needs = {{"hit5"}},
                         .solved = "hit6",
                         .effect = {payCoins(), play(own(), 2)}},
                .last = 10,
                .prize = {"itm2"}});
  return b;
}

// A lock nested two clips below the scene: a plain clip of img4 holds the box that registers its
// pieces; its solve plays a clip of the scene (an item holder) and sets a scene flag, while the box
// neither plays itself nor offers a prize. Unguarded, it runs again on each later match.
LevelBuilder nestedLockLevel() {
  LevelBuilder b = skeleton(1, {4});
  b.view("img1").hotspots({"click4"});
  b.view("img4").add(itemHolder("dor1", "DOR_81", {"itm3"}, 6));
  DialBox box{.name = "box6", .last = 2, .form = Form::LockFree};
  box.rule = {.prefix = "gol",
              .targets = {2, 2},
              .solved = "hit26",
              .guard = Guard::Unguarded,
              .effect = {play("dor1", 2), set("hit26"), payCoins()},
              .pieceFrames = 3};
  Obj frame = still("frame", "clip", 1);
  frame.add(box.clip());
  b.view("img4").add(std::move(frame));
  b.view("img4").step(poseIf("dor1", {"hit26"}, 6));
  return b;
}

struct Dials : SceneFixture {
  int effects = 0;
  void start() { play(dialLevel(&effects).build()); }
  int frame(const std::string& piece) { return clip(piece).currentFrame(); }
};

TEST_F(Dials, ASolvedGuardLockOpensOnceAndIsFrozen) {
  start();
  scene().showSlot("side5");
  scene().put("hit14", 1);
  tap("click4");
  tap("dol1");
  taps("dol3", 2);
  EXPECT_EQ(flag("hit15"), 1);
  EXPECT_EQ(clip("lock1").currentFrame(), 2);
  EXPECT_FALSE(visible("side5"));
  tap("dol1");
  EXPECT_EQ(frame("dol1"), 2);
}

TEST_F(Dials, APatternDialledBeforeItsNeedOpensOnlyAtALaterTap) {
  start();
  tap("click4");
  tap("dol1");
  taps("dol3", 2);
  EXPECT_EQ(flag("hit15"), 0);
  scene().put("hit14", 1);
  tap("dol3");  // round to frame 1
  EXPECT_EQ(flag("hit15"), 0);
  taps("dol3", 2);  // on its target again, and now the need holds
  EXPECT_EQ(frame("dol3"), 3);
  EXPECT_EQ(flag("hit15"), 1);
}

TEST_F(Dials, ATapThatMovesAPieceOffItsTargetOpensNothing) {
  start();
  scene().put("hit14", 1);
  tap("click4");
  tap("dol3");
  tap("dol3");  // dol1 still at 1: no match
  tap("dol2");  // dol2 moves off its target 1
  tap("dol1");
  EXPECT_EQ(flag("hit15"), 0);
}

TEST_F(Dials, LeavingAHalfDialledLockAndComingBackShowsEveryPieceOnFrameOne) {
  start();
  tap("click4");
  tap("dol1");
  tap("dol3");
  tap("closebtn");
  tap("click4");
  for (const char* p : {"dol1", "dol2", "dol3"}) EXPECT_EQ(frame(p), 1) << p;
}

TEST_F(Dials, ASolvedLockIsShownSolvedOnEveryEntry) {
  start();
  scene().put("hit14", 1);
  tap("click4");
  tap("dol1");
  taps("dol3", 2);
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(frame("dol1"), 2);
  EXPECT_EQ(frame("dol2"), 1);
  EXPECT_EQ(frame("dol3"), 3);
  EXPECT_EQ(clip("lock1").currentFrame(), 2);
}

TEST_F(Dials, AnArmingGuardHoldsThePiecesStillBeforeArmingAndAfterSolving) {
  start();
  tap("click5");
  tap("arr1");
  EXPECT_EQ(frame("arr1"), 1);
  scene().put("hit20", 1);
  tap("arr1");
  tap("arr2");
  EXPECT_EQ(flag("hit21"), 1);
  tap("arr1");
  EXPECT_EQ(frame("arr1"), 2);
}

TEST_F(Dials, AnUnguardedLockRunsItsEffectEachTimeItsTestPassesAgain) {
  start();
  tap("click6");
  tap("sol1");  // 2: a match
  tap("sol1");  // cycles back to 1
  tap("sol1");  // 2 again
  EXPECT_EQ(effects, 2);
}

TEST_F(Dials, PlacedPiecesAreHiddenUntilPlacedAndUnplacedOnesMatchATargetOfOne) {
  start();
  tap("click7");
  EXPECT_FALSE(visible("jol1"));
  EXPECT_FALSE(visible("jol2"));
  tap("closebtn");
  scene().put("hit28", 1);
  tap("click7");
  EXPECT_TRUE(visible("jol2"));
  tap("jol1");  // hidden: takes no tap
  EXPECT_EQ(frame("jol1"), 1);
  tap("jol2");  // jol1 rests on 1, its target
  EXPECT_EQ(flag("hit36"), 1);
  tap("closebtn");
  // The main view's copies: shown by the placed flags, posed at their targets, no taps.
  EXPECT_FALSE(visible("jol1"));
  EXPECT_TRUE(visible("jol2"));
  EXPECT_EQ(frame("jol2"), 2);
  EXPECT_FALSE(obj("jol2")->hasListener(EventType::Tap, "jolfun"));
}

TEST_F(Dials, ADialBoxOpensUnderTheLockAndOffersItsPrizeAgainUntilTaken) {
  start();
  scene().put("hit5", 1);
  tap("click8");
  EXPECT_EQ(scene().find("door1.itm2"), nullptr);
  tap("door1.aol1");
  tap("door1.aol2");
  tapNow("door1.aol2");
  EXPECT_EQ(flag("hit6"), 1);
  EXPECT_FALSE(scene().inputOn());
  settle();
  EXPECT_TRUE(scene().inputOn());
  EXPECT_EQ(clip("door1").currentFrame(), 10);
  tap("closebtn");
  tap("click8");
  EXPECT_EQ(clip("door1").currentFrame(), 10);
  tap("door1.itm2");
  EXPECT_EQ(flag("itmtaken2"), 1);
  tap("closebtn");
  tap("click8");
  EXPECT_FALSE(visible("door1.itm2"));
  tap("door1.aol1");
  EXPECT_EQ(frame("door1.aol1"), 1);  // frozen
}

TEST_F(Dials, AMainViewCopyOfADialBoxIsLive) {
  start();
  scene().put("hit5", 1);
  tap("door1.aol1");
  taps("door1.aol2", 2);
  EXPECT_EQ(view(), "img1");
  EXPECT_EQ(flag("hit6"), 1);
  settle();
  tap("door1.itm2");
  EXPECT_EQ(flag("itmtaken2"), 1);
  tap("click8");
  EXPECT_EQ(clip("door1").currentFrame(), 10);
  EXPECT_FALSE(visible("door1.itm2"));
}

// A solved lock whose view does not re-pose its pieces: each entry shows them on frame 1, where
// taps leave them, and only the effect's clip shows the lock open.
// A main-view copy stands beside the hotspot `copiesNear` names; without one it follows the view's
// other objects.
TEST_F(Dials, AMainViewCopyStandsBesideItsHotspot) {
  LevelBuilder b = skeleton(1, {4, 5});
  b.view("img1").hotspots({"click4", "click5"});
  auto box = [](const char* name, const char* view, const char* prefix, const char* solved, const char* near) {
    return DialBox{.name = name,
                   .className = "Box_1",
                   .views = {view, "img1"},
                   .rule = {.prefix = prefix, .targets = {2}, .solved = solved},
                   .copiesNear = near};
  };
  b.add(box("box4", "img4", "kol", "hit6", "click4"));
  b.add(box("box5", "img5", "mol", "hit7", ""));
  play(b.build());
  std::vector<double> xs;
  for (const char* o : {"click4", "box4", "click5", "box5"}) xs.push_back(centre(o).x);
  EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end())) << xs[0] << " " << xs[1] << " " << xs[2] << " " << xs[3];
}

TEST_F(Dials, ASolvedLockThatKeepsItsPiecesShowsThemOnFrameOneAndFrozen) {
  LevelBuilder b = skeleton(1, {4});
  b.view("img1").hotspots({"click4"});
  b.view("img4").add(still("door1", "clip", 3));
  b.add(DialLock{.view = "img4",
                 .rule = {.prefix = "aol", .targets = {3, 2}, .solved = "hit8", .effect = {pose("door1", 3)}},
                 .whenSolved = {pose("door1", 3)},
                 .posesPieces = false});
  play(b.build());
  tap("click4");
  taps("aol1", 2);
  tap("aol2");
  EXPECT_EQ(flag("hit8"), 1);
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(frame("aol1"), 1);
  EXPECT_EQ(frame("aol2"), 1);
  EXPECT_EQ(clip("door1").currentFrame(), 3);
  tap("aol1");
  EXPECT_EQ(frame("aol1"), 1);
}

TEST_F(Dials, ABoxThatPosesItsSolutionShowsItsPiecesOnTheirTargetsOnEveryLaterEntry) {
  LevelBuilder b = skeleton(1, {4});
  b.view("img1").hotspots({"click4"});
  b.add(DialBox{.name = "box",
                .className = "Box_1",
                .views = {"img4"},
                .rule = {.prefix = "kol", .targets = {3, 2}, .solved = "hit6"},
                .last = 8,
                .posesPieces = true});
  play(b.build());
  tap("click4");
  taps("box.kol1", 2);
  tap("box.kol2");
  EXPECT_EQ(flag("hit6"), 1);
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("box").currentFrame(), 8);
  EXPECT_EQ(frame("box.kol1"), 3);
  EXPECT_EQ(frame("box.kol2"), 2);
}

}  // namespace
}  // namespace lb::scene::test

namespace lb::scene::test {
namespace {

struct NestedDial : SceneFixture {};

TEST_F(NestedDial, ALockTwoClipsDownPlaysASceneClipAndRunsAgainOnALaterMatch) {
  play(nestedLockLevel().build());
  tap("click4");
  tap("frame.box6.gol1");
  EXPECT_EQ(flag("hit26"), 0);
  tapNow("frame.box6.gol2");
  EXPECT_EQ(flag("hit26"), 1);
  EXPECT_LT(clip("dor1").currentFrame(), 6);  // playing
  EXPECT_EQ(clip("frame.box6").currentFrame(), 1);  // the box does not play itself
  EXPECT_TRUE(scene().inputOn());
  settle();
  EXPECT_EQ(clip("dor1").currentFrame(), 6);
  tap("dor1.itm3");
  EXPECT_EQ(flag("itmtaken3"), 1);
  // Unguarded: the pieces still turn, and a later match plays dor1 again (its item stays taken).
  taps("frame.box6.gol1", 2);  // 3, then round to 1
  EXPECT_EQ(clip("frame.box6.gol1").currentFrame(), 1);
  tapNow("frame.box6.gol1");
  EXPECT_LT(clip("dor1").currentFrame(), 6);
  settle();
  EXPECT_FALSE(visible("dor1.itm3"));
  // Left and entered again: the pieces start on frame 1, dor1 is posed open.
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("frame.box6.gol1").currentFrame(), 1);
  EXPECT_EQ(clip("dor1").currentFrame(), 6);
}

}  // namespace
}  // namespace lb::scene::test

namespace lb::scene::test {
namespace {

// Every dial lock, whatever holds its pieces and whatever its guard: a piece on its last frame goes
// back to frame 1 on the next tap, so one stepped past its target comes round to it again. Each
// case is a two-piece lock in img4, the second piece's target 2, the first's `target`.
struct RoundCase {
  const char* what;
  std::function<void(LevelBuilder&)> add;
  std::string prefix;  // path of the pieces, less their number
  int frames;          // of each piece
  int target;          // of the first piece (at least 2)
  std::vector<std::string> set{};  // flags put before the taps
};

struct DialRound : SceneFixture, ::testing::WithParamInterface<RoundCase> {};

TEST_P(DialRound, APieceSteppedPastItsTargetComesRoundToItAndTheLockThenOpens) {
  const RoundCase& c = GetParam();
  LevelBuilder b = skeleton(1, {4});
  b.view("img1").hotspots({"click4"});
  c.add(b);
  play(b.build());
  for (const std::string& f : c.set) scene().put(f, 1);
  tap("click4");
  std::string first = c.prefix + "1", second = c.prefix + "2";
  taps(first, c.frames - 1);  // past its target (the second piece still off its own) to the last frame
  ASSERT_EQ(clip(first).currentFrame(), c.frames);
  tap(first);
  EXPECT_EQ(clip(first).currentFrame(), 1);
  tap(second);
  EXPECT_EQ(flag("hit6"), 0);
  taps(first, c.target - 2);
  EXPECT_EQ(flag("hit6"), 0);
  tap(first);
  EXPECT_EQ(clip(first).currentFrame(), c.target);
  EXPECT_EQ(flag("hit6"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryHolderAndGuard, DialRound,
    ::testing::Values(
        RoundCase{"a view lock, its frames its largest target",
                  [](LevelBuilder& b) {
                    b.add(DialLock{.view = "img4", .rule = {.prefix = "dol", .targets = {3, 2}, .solved = "hit6"}});
                  },
                  "dol", 3, 3},
        RoundCase{"an unguarded lock of two-frame pieces",
                  [](LevelBuilder& b) {
                    b.add(DialLock{.view = "img4",
                                   .rule = {.prefix = "sol", .targets = {2, 2}, .solved = "hit6",
                                            .guard = Guard::Unguarded}});
                  },
                  "sol", 2, 2},
        RoundCase{"an armed lock row",
                  [](LevelBuilder& b) {
                    addLocks(b, {{.view = "img4", .prefix = "arr", .targets = {3, 2}, .arming = {"hit5"},
                                  .solved = "hit6", .pieceFrames = 4}});
                  },
                  "arr", 4, 3, {"hit5"}},
        RoundCase{"a view lock row",
                  [](LevelBuilder& b) {
                    addViewLocks(b, {{.view = "img4", .prefix = "vol", .targets = {5, 2}, .solved = "hit6"}});
                  },
                  "vol", 10, 5},
        RoundCase{"a dial box row",
                  [](LevelBuilder& b) {
                    for (const DialBox& box : dialBoxesOf({{.name = "box4", .className = "Box_1", .views = {"img4"},
                                                            .prefix = "bol", .targets = {7, 2}, .needs = {"hit5"},
                                                            .solved = "hit6", .prize = ""}}))
                      b.add(box);
                  },
                  "box4.bol", 10, 7, {"hit5"}}),
    [](const ::testing::TestParamInfo<RoundCase>& i) { return std::to_string(i.index); });

}  // namespace
}  // namespace lb::scene::test
