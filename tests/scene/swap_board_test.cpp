// Swap boards on a small fixture: a board of three tiles in close-up img4 whose
// tile 1 may swap with 2 and 3 but tile 3 only with 2 (the first-pressed tile's
// list decides); pictures 2 and 3 count as equal on tiles 2 and 3. Solved, it
// sets a marker at once and shows its solved frame, with its prize, 300 ms
// later; a new board restores itself from the marker.
#include "scene/kinds/swap_board.h"

#include "fixture.h"
#include "scene/compile.h"

namespace lb::scene::test {
namespace {

SwapBoard board() {
  SwapBoard b;
  b.name = "board";
  b.className = "MC_1";
  b.neighbours = {{2, 3}, {1, 3}, {2}};
  b.start = {2, 1, 3};
  b.goal = {{1}, {2, 3}, {3, 2}};
  b.solvedNow = {setMarker("puzzlesolved1")};
  b.solvedLater = {pose(own(), 2)};
  b.delayMs = 300;
  b.restoredWhen = all({"puzzlesolved1"});
  b.prize = {"itm1"};
  return b;
}

Level boardLevel(const SwapBoard &b = board()) {
  LevelBuilder l = skeleton(1, {4, 5});
  l.fields({"puzzlesolved1"});
  l.view("img1").hotspots({"click4", "click5"});
  l.view("img4").add(b.obj());
  return l.build();
}

struct SwapBoardTest : SceneFixture {
  void SetUp() override {
    play(boardLevel());
    go("img4");
  }
  void press(const std::string &path) {
    Point c = centre(path);
    player.press(c.x, c.y);
    player.release(c.x, c.y);
    player.tick();
  }
  int picture(int k) { return clip("board.mc.a" + std::to_string(k)).currentFrame(); }
  std::vector<int> pictures() { return {picture(1), picture(2), picture(3)}; }
  bool glowing(int k) { return obj("board.mc.a" + std::to_string(k))->glow; }
  void leaveAndReturn() {
    tap("closebtn");
    tap("click4");
  }
};

TEST_F(SwapBoardTest, ANeighbourSwapExchangesAtOnceWhileTheMoversTravelUnderTheBlocker) {
  EXPECT_EQ(pictures(), (std::vector<int>{2, 1, 3}));
  EXPECT_FALSE(visible("board.hide_mc1"));
  EXPECT_FALSE(visible("board.mc.t1"));
  press("board.mc.a3");
  EXPECT_TRUE(glowing(3));
  press("board.mc.a2");
  EXPECT_FALSE(glowing(3));
  EXPECT_EQ(pictures(), (std::vector<int>{2, 3, 1}));  // in the model before anything moves
  EXPECT_TRUE(visible("board.hide_mc1"));
  EXPECT_TRUE(visible("board.mc.t1") && visible("board.mc.t2"));
  EXPECT_FALSE(visible("board.mc.a2") || visible("board.mc.a3"));
  EXPECT_EQ(clip("board.mc.t1").currentFrame(),
            1);  // t1 carries tile 2's old picture to tile 3
  // Presses during the move fall on the blocker.
  press("board.mc.a1");
  press("board.mc.a2");
  settle();
  EXPECT_EQ(pictures(), (std::vector<int>{2, 3, 1}));
  EXPECT_FALSE(glowing(1));
  EXPECT_TRUE(visible("board.mc.a2") && visible("board.mc.a3"));
  EXPECT_FALSE(visible("board.hide_mc1") || visible("board.mc.t1") || visible("board.mc.t2"));
  EXPECT_NEAR(obj("board.mc.t1")->x, obj("board.mc.a3")->x, 0.01);
}

TEST_F(SwapBoardTest, APressThatCannotSwapOnlyClearsTheSelection) {
  struct Case {
    const char *name;
    int first, second;
  };
  for (Case c : {Case{"the selected tile again", 3, 3}, Case{"not in the first tile's list", 3, 1}}) {
    SCOPED_TRACE(c.name);
    press("board.mc.a" + std::to_string(c.first));
    press("board.mc.a" + std::to_string(c.second));
    settle();
    EXPECT_EQ(pictures(), (std::vector<int>{2, 1, 3}));
    EXPECT_FALSE(glowing(c.first) || glowing(c.second));
    EXPECT_FALSE(visible("board.hide_mc1"));
    // The pressed tile was not selected in its place: the next press selects
    // afresh.
    press("board.mc.a2");
    EXPECT_TRUE(glowing(2));
    press("board.mc.a2");
    EXPECT_FALSE(glowing(2));
  }
  // Pressed the other way round, tile 1 lists tile 3.
  press("board.mc.a1");
  press("board.mc.a3");
  settle();
  EXPECT_EQ(pictures(), (std::vector<int>{3, 1, 2}));
}

TEST_F(SwapBoardTest, TheSolvingMoveSetsTheMarkerAtOnceAndShowsThePrizeLater) {
  press("board.mc.a1");
  press("board.mc.a2");
  EXPECT_FALSE(scene().flag("puzzlesolved1"));  // the goal is tested at the end of the move only
  ticks(12);                                    // 0.5 s at 24 frames a second
  EXPECT_TRUE(scene().flag("puzzlesolved1"));
  EXPECT_TRUE(player.trace().findSinceMark("successsssssssssssss"));
  EXPECT_EQ(clip("board").currentFrame(), 1);
  EXPECT_FALSE(obj("board.mc.a1")->buttonMode);
  press("board.mc.a3");
  EXPECT_FALSE(glowing(3));  // dead while it waits
  settle();
  EXPECT_EQ(clip("board").currentFrame(), 2);
  EXPECT_TRUE(scene().inputOn());
  tap("board.itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_TRUE(visible("side1"));
  leaveAndReturn();
  EXPECT_EQ(clip("board").currentFrame(), 2);
  EXPECT_FALSE(visible("board.itm1"));
}

TEST_F(SwapBoardTest, ASolvedBoardOffersItsPrizeOnEveryEntryUntilTaken) {
  press("board.mc.a2");
  press("board.mc.a1");
  settle();
  leaveAndReturn();
  EXPECT_EQ(clip("board").currentFrame(), 2);
  EXPECT_TRUE(visible("board.itm1"));
  tap("board.itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
}

TEST_F(SwapBoardTest, ANewBoardStartsAfreshAndAMoveCutShortByLeavingIsDropped) {
  press("board.mc.a1");
  press("board.mc.a3");
  settle();
  leaveAndReturn();
  EXPECT_EQ(pictures(), (std::vector<int>{2, 1, 3}));
  // The solving move, left before it ends: its board is gone, nothing is
  // solved.
  press("board.mc.a1");
  press("board.mc.a2");
  tap("closebtn");
  settle();
  EXPECT_FALSE(scene().flag("puzzlesolved1"));
  tap("click4");
  EXPECT_EQ(clip("board").currentFrame(), 1);
  EXPECT_EQ(pictures(), (std::vector<int>{2, 1, 3}));
}

// A board that holds the scene's input while it moves: the close button cannot cut a move short,
// and on the solving move the lock lasts until the solve has run (at the move's end, or after
// its delay), so leaving the view never loses a solve. Its reveal then locks input itself.
struct HoldingBoardTest : SwapBoardTest {
  void SetUp() override {}
  void start(const SwapBoard &b) {
    if (root && root->parent()) root->parent()->removeChild(root.get());
    play(boardLevel(b));
    go("img4");
  }
};

TEST_F(HoldingBoardTest, TheViewCannotBeLeftBeforeTheSolveHasRun) {
  struct Case {
    const char *name;
    double delayMs;
  };
  for (Case c : {Case{"solve at the move's end", 0}, Case{"solve after a delay", 300}}) {
    SCOPED_TRACE(c.name);
    SwapBoard b = board();
    b.holdsInput = true;
    b.restoredWhen = {};
    b.last = 15;
    b.form = Form::Standard;
    b.delayMs = c.delayMs;
    b.solvedNow = {set("hit1")};
    b.solvedLater = {};
    (c.delayMs > 0 ? b.solvedLater : b.solvedNow).push_back(lb::scene::play(own(), 2));
    HoldingBoardTest &t = *this;
    t.start(b);
    // A move that solves nothing: input is off while it runs and back on at its end.
    t.press("board.mc.a1");
    t.press("board.mc.a3");
    EXPECT_FALSE(t.scene().inputOn());
    t.tapNow("closebtn");
    t.settle();
    EXPECT_EQ(t.view(), "img4");
    EXPECT_TRUE(t.scene().inputOn());
    EXPECT_EQ(t.pictures(), (std::vector<int>{3, 1, 2}));
    // Back to the start, then the solving move with the close button tapped on every tick of it.
    t.press("board.mc.a1");
    t.press("board.mc.a3");
    t.settle();
    t.press("board.mc.a1");
    t.press("board.mc.a2");
    for (int i = 0; i < 12 + 8 && t.clip("board").currentFrame() < 2; ++i) {
      EXPECT_FALSE(t.scene().inputOn()) << "tick " << i;
      t.tapNow("closebtn");
    }
    EXPECT_EQ(t.view(), "img4");
    EXPECT_EQ(t.flag("hit1"), 1);
    EXPECT_GE(t.clip("board").currentFrame(), 2);
    EXPECT_FALSE(t.scene().inputOn());  // the reveal's own lock
    t.settle();
    EXPECT_EQ(t.clip("board").currentFrame(), 15);
    EXPECT_TRUE(t.scene().inputOn());
    t.tap("board.itm1");
    EXPECT_EQ(t.flag("itmtaken1"), 1);
  }
}

TEST(SwapBoardGoal, AlternativesCountAsEqualAndEveryTileIsTested) {
  SwapBoard b = board();
  EXPECT_TRUE(b.solvedBy({1, 2, 3}));
  EXPECT_TRUE(b.solvedBy({1, 3, 2}));
  EXPECT_FALSE(b.solvedBy({2, 1, 3}));
  EXPECT_FALSE(b.solvedBy({1, 2}));
}

TEST(SwapBoardTables, AFaultyBoardIsRefusedWithItsName) {
  struct Case {
    const char *name;
    void (*spoil)(SwapBoard &);
  };
  for (Case c : {Case{"goal too short", [](SwapBoard &b) { b.goal.pop_back(); }},
                 Case{"neighbour beyond the tiles", [](SwapBoard &b) { b.neighbours[0].push_back(4); }},
                 Case{"start picture beyond the tiles", [](SwapBoard &b) { b.start[0] = 9; }}}) {
    SCOPED_TRACE(c.name);
    SwapBoard b = board();
    c.spoil(b);
    try {
      b.obj();
      ADD_FAILURE() << "accepted";
    } catch (const LevelError &e) {
      EXPECT_NE(std::string(e.what()).find("swap board board"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace lb::scene::test
