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

}  // namespace
}  // namespace lb::scene::test
