// The dial lock rows on small fixtures. Armed locks: main view img1 with close-ups img4 (a lock
// that opens a door and hides its pieces), img5 (a lock that brings out an item) and img6 (the
// clue whose seen flag arms both). View locks: viewLocksLevel.
#include "fixture.h"
#include "scene/objects.h"
#include "scene/rows.h"

namespace lb::scene::test {
namespace {

Level locksLevel() {
  LevelBuilder b = skeleton(1, {4, 5, 6});
  b.view("img1").hotspots({"click4", "click5", "click6"});
  b.view("img4").add(still("door", "clip", 2));
  addLocks(b, {{.view = "img4", .prefix = "ar", .targets = {3, 2}, .arming = {"hit6"}, .solved = "hit7",
                .opens = "door", .hidesPieces = true},
               {.view = "img5", .prefix = "bo", .targets = {2, 4}, .arming = {"hit6"}, .solved = "hit8",
                .item = "itm1"}});
  addClues(b, {{"img6", "hit6"}});
  return b.build();
}

struct LockRowsTest : SceneFixture {
  void enter(const std::string& hotspot) {
    if (view() != "img1") tap("closebtn");
    tap(hotspot);
  }
};

TEST_F(LockRowsTest, PiecesHoldStillUntilTheArmingFlagIsSet) {
  play(locksLevel());
  enter("click4");
  taps("ar1", 2);
  EXPECT_EQ(clip("ar1").currentFrame(), 1);
  enter("click5");
  tap("bo1");
  EXPECT_EQ(clip("bo1").currentFrame(), 1);
  EXPECT_FALSE(visible("itm1"));
  enter("click6");
  EXPECT_EQ(flag("hit6"), 1);
  enter("click5");
  tap("bo1");
  EXPECT_EQ(clip("bo1").currentFrame(), 2);
  EXPECT_EQ(flag("hit8"), 0);
}

TEST_F(LockRowsTest, ALockThatOpensPosesItsDoorAndHidesItsPiecesNowAndOnEveryEntry) {
  play(locksLevel());
  enter("click6");
  enter("click4");
  taps("ar1", 2);
  tap("ar2");
  EXPECT_EQ(flag("hit7"), 1);
  EXPECT_EQ(clip("door").currentFrame(), 2);
  EXPECT_FALSE(visible("ar1"));
  EXPECT_FALSE(visible("ar2"));
  enter("click4");
  EXPECT_EQ(clip("door").currentFrame(), 2);
  EXPECT_FALSE(visible("ar1"));
}

TEST_F(LockRowsTest, ALockThatBringsOutAnItemOffersItOnceSolvedAndStaysFrozen) {
  play(locksLevel());
  enter("click6");
  enter("click5");
  tap("bo1");
  taps("bo2", 3);
  EXPECT_EQ(flag("hit8"), 1);
  ASSERT_TRUE(visible("itm1"));
  tap("bo1");  // solved: the pieces hold
  EXPECT_EQ(clip("bo1").currentFrame(), 2);
  enter("click5");
  EXPECT_EQ(clip("bo1").currentFrame(), 2);  // posed at its targets on entry
  EXPECT_EQ(clip("bo2").currentFrame(), 4);
  ASSERT_TRUE(visible("itm1"));
  tap("itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_TRUE(visible("side1"));
  enter("click5");
  EXPECT_FALSE(visible("itm1"));
}

// View locks: img4's lock offers two prizes and hides its pieces; img5's keeps its pieces on
// frame 1 once solved, lays them out beside its door and, in the main view's copies (with a copy
// of the door), beside the hotspot of its close-up.
Level viewLocksLevel() {
  LevelBuilder b = skeleton(1, {4, 5});
  b.view("img1").hotspots({"click4", "click5"});
  for (const char* v : {"img1", "img5"}) b.view(v).add(still("door", "clip", 2));
  addViewLocks(b, {{.view = "img4", .prefix = "co", .targets = {2, 3}, .solved = "hit7", .prizes = {1, 2},
                    .pieceFrames = 3, .hidesPieces = true},
                   {.view = "img5", .prefix = "po", .targets = {3, 2}, .solved = "hit8", .effect = {pose("door", 2)},
                    .copies = {"img1"}, .whenSolved = {pose("door", 2)}, .pieceFrames = 3, .posesPieces = false,
                    .near = "door", .copiesNear = "click5"}});
  return b.build();
}

TEST_F(LockRowsTest, AViewLockOffersItsPrizesAndHidesItsPiecesInTheSolvingTap) {
  play(viewLocksLevel());
  enter("click4");
  EXPECT_FALSE(visible("itm1"));
  tap("co1");
  taps("co2", 2);
  EXPECT_EQ(flag("hit7"), 1);
  EXPECT_FALSE(visible("co1"));
  EXPECT_FALSE(visible("co2"));
  ASSERT_TRUE(visible("itm1"));
  ASSERT_TRUE(visible("itm2"));
  tap("itm1");  // armed at once, before any later entry
  EXPECT_EQ(flag("itmtaken1"), 1);
  enter("click4");
  EXPECT_FALSE(visible("itm1"));
  EXPECT_TRUE(visible("itm2"));
  EXPECT_FALSE(visible("co1"));
  tap("itm2");
  EXPECT_EQ(flag("itmtaken2"), 1);
}

TEST_F(LockRowsTest, AViewLockThatKeepsItsPiecesShowsThemOnFrameOneOnEveryLaterEntry) {
  play(viewLocksLevel());
  enter("click5");
  taps("po1", 2);
  tap("po2");
  EXPECT_EQ(flag("hit8"), 1);
  EXPECT_EQ(clip("po1").currentFrame(), 3);
  enter("click5");
  EXPECT_EQ(clip("door").currentFrame(), 2);
  EXPECT_EQ(clip("po1").currentFrame(), 1);
  EXPECT_EQ(clip("po2").currentFrame(), 1);
  tap("po1");  // solved: the pieces hold
  EXPECT_EQ(clip("po1").currentFrame(), 1);
}

TEST(ViewLockRow, LaysItsPiecesOutBesideTheObjectsItNames) {
  Level level = viewLocksLevel();
  auto nearOf = [&](const std::string& view, const std::string& name) {
    for (const ViewDef& v : level.views)
      if (v.label == view)
        for (const Obj& o : v.objects)
          if (o.name == name) return o.near;
    return std::string("(none)");
  };
  for (const char* piece : {"po1", "po2"}) {
    EXPECT_EQ(nearOf("img5", piece), "door");
    EXPECT_EQ(nearOf("img1", piece), "click5");
  }
  EXPECT_EQ(nearOf("img4", "co1"), "");
}

// A lock whose pieces are placed one by one and hidden once solved, with copies in the main view:
// the copies follow the placed flags and are gone on the first entry after the solve.
TEST_F(LockRowsTest, TheCopiesOfPlacedPiecesFollowTheirFlagsAndGoOnceTheLockIsSolved) {
  LevelBuilder b = skeleton(1, {4});
  b.view("img1").hotspots({"click4"});
  b.view("img4").add(still("door", "clip", 2));
  b.view("img1").add(still("door", "clip", 2));
  addViewLocks(b, {{.view = "img4", .prefix = "mol", .targets = {3, 2}, .solved = "hit6",
                    .effect = {pose("door", 2)}, .copies = {"img1"}, .whenSolved = {pose("door", 2)},
                    .pieceFrames = 3, .hidesPieces = true, .placed = {"hit7", "hit8"}, .copiesNear = "click4"}});
  play(b.build());
  EXPECT_FALSE(visible("mol1"));
  EXPECT_FALSE(visible("mol2"));
  scene().put("hit7", 1);
  enter("click4");
  tap("closebtn");
  EXPECT_TRUE(visible("mol1"));
  EXPECT_FALSE(visible("mol2"));
  scene().put("hit8", 1);
  enter("click4");
  taps("mol1", 2);
  tap("mol2");
  EXPECT_EQ(flag("hit6"), 1);
  EXPECT_FALSE(visible("mol1"));  // hidden by the solving tap itself
  tap("closebtn");
  EXPECT_EQ(view(), "img1");
  EXPECT_EQ(clip("door").currentFrame(), 2);
  EXPECT_FALSE(visible("mol1"));
  EXPECT_FALSE(visible("mol2"));
}


// Wide view locks: a two-state lock of 40 cells (each cell on frame 1 or 2) and a lock of 15
// pieces whose targets of 1 are met by pieces never tapped. Each row: the lock, and a need that
// is either the seen flag hit9 or none. Both are solved by the first tap after which the pattern
// and the need hold, hide or keep their pieces as the row says, and freeze once solved.
struct WideLockCase {
  const char* prefix;
  std::vector<int> targets;
  int pieceFrames;
  bool needsFlag;
  bool hidesPieces;
};
void PrintTo(const WideLockCase& c, std::ostream* os) { *os << c.prefix << " (" << c.targets.size() << " pieces)"; }

class WideLockTest : public SceneFixture, public ::testing::WithParamInterface<WideLockCase> {
 protected:
  Level level() {
    const WideLockCase& c = GetParam();
    LevelBuilder b = skeleton(1, {4});
    b.view("img1").hotspots({"click4"});
    b.view("img4").add(still("door", "clip", 2));
    std::vector<std::string> needs;
    if (c.needsFlag) needs.push_back("hit9");
    addViewLocks(b, {{.view = "img4", .prefix = c.prefix, .targets = c.targets, .needs = needs, .solved = "hit7",
                      .effect = {pose("door", 2)}, .whenSolved = {pose("door", 2)}, .pieceFrames = c.pieceFrames,
                      .hidesPieces = c.hidesPieces}});
    return b.build();
  }
  std::string piece(std::size_t k) { return std::string(GetParam().prefix) + std::to_string(k + 1); }
  // Taps every piece from frame 1 to its target.
  void setPattern() {
    const std::vector<int>& t = GetParam().targets;
    for (std::size_t k = 0; k < t.size(); ++k) taps(piece(k), t[k] - 1);
  }
  // The index of the last piece whose target is not 1 (the one whose tap completes the pattern).
  std::size_t lastMoved() {
    const std::vector<int>& t = GetParam().targets;
    std::size_t last = 0;
    for (std::size_t k = 0; k < t.size(); ++k)
      if (t[k] != 1) last = k;
    return last;
  }
};

TEST_P(WideLockTest, OpensOnTheTapThatCompletesThePatternOnceItsNeedHolds) {
  const WideLockCase& c = GetParam();
  play(level());
  tap("click4");
  if (c.needsFlag) {
    setPattern();
    EXPECT_EQ(flag("hit7"), 0) << "a pattern set before its need does not open";
    EXPECT_EQ(clip("door").currentFrame(), 1);
    scene().put("hit9", 1);
    // Leaving the view loses the pattern; it is set again on the next entry.
    tap("closebtn");
    tap("click4");
    for (std::size_t k = 0; k < c.targets.size(); ++k) EXPECT_EQ(clip(piece(k)).currentFrame(), 1);
  }
  std::size_t last = lastMoved();
  for (std::size_t k = 0; k < c.targets.size(); ++k) {
    if (k == last) continue;
    taps(piece(k), c.targets[k] - 1);
  }
  EXPECT_EQ(flag("hit7"), 0);
  taps(piece(last), c.targets[last] - 2);
  EXPECT_EQ(flag("hit7"), 0) << "one tap short";
  tap(piece(last));
  EXPECT_EQ(flag("hit7"), 1);
  EXPECT_EQ(clip("door").currentFrame(), 2);
  for (std::size_t k = 0; k < c.targets.size(); ++k) {
    EXPECT_EQ(visible(piece(k)), !c.hidesPieces) << piece(k);
    if (!c.hidesPieces) {
      EXPECT_EQ(clip(piece(k)).currentFrame(), c.targets[k]) << piece(k);
    }
  }
  if (!c.hidesPieces) {
    tap(piece(0));  // frozen
    EXPECT_EQ(clip(piece(0)).currentFrame(), c.targets[0]);
  }
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("door").currentFrame(), 2);
  for (std::size_t k = 0; k < c.targets.size(); ++k) {
    EXPECT_EQ(visible(piece(k)), !c.hidesPieces) << piece(k);
    if (!c.hidesPieces) {
      EXPECT_EQ(clip(piece(k)).currentFrame(), c.targets[k]) << piece(k);
    }
  }
}

TEST_P(WideLockTest, APieceOnItsLastFrameGoesBackToFrameOne) {
  const WideLockCase& c = GetParam();
  play(level());
  tap("click4");
  taps(piece(0), c.pieceFrames - 1);
  EXPECT_EQ(clip(piece(0)).currentFrame(), c.pieceFrames);
  tap(piece(0));
  EXPECT_EQ(clip(piece(0)).currentFrame(), 1);
  EXPECT_EQ(flag("hit7"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WideLockTest,
    ::testing::Values(
        WideLockCase{"gol",
                     {2, 1, 2, 1, 2, 2, 1, 2, 1, 2, 1, 2, 2, 2, 2, 2, 1, 2, 2, 2,
                      1, 2, 1, 2, 1, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2, 1, 2, 1, 2, 2},
                     2, true, true},
        WideLockCase{"eol", {3, 2, 2, 3, 3, 1, 3, 3, 3, 4, 3, 3, 1, 4, 3}, 10, false, false}),
    [](const ::testing::TestParamInfo<WideLockCase>& info) { return std::string(info.param.prefix); });

}  // namespace
}  // namespace lb::scene::test
