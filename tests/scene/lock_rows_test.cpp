// The armed dial lock rows on a small fixture: main view img1 with close-ups img4 (a lock that
// opens a door and hides its pieces), img5 (a lock that brings out an item) and img6 (the clue
// whose seen flag arms both).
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

}  // namespace
}  // namespace lb::scene::test
