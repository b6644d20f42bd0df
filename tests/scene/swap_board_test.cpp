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

TEST_F(HoldingBoardTest, AGoalLaidOutBeforeItsNeedsHoldSolvesOnlyOnAFurtherSwapOnceTheyDo) {
  SwapBoard b = board();
  b.needs = {{"hit7", 1}};
  start(b);
  press("board.mc.a1");
  press("board.mc.a2");
  settle();
  EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(scene().flag("puzzlesolved1"));
  EXPECT_EQ(clip("board").currentFrame(), 1);
  EXPECT_TRUE(obj("board.mc.a1")->buttonMode);
  player.run([&] { scene().put("hit7", 1); });
  // Nothing happens until a further swap ends on a goal (1, 3, 2 is one too).
  EXPECT_FALSE(scene().flag("puzzlesolved1"));
  press("board.mc.a2");
  press("board.mc.a3");
  settle();
  EXPECT_TRUE(scene().flag("puzzlesolved1"));
  EXPECT_EQ(clip("board").currentFrame(), 2);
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

// The graph form on a small fixture: four tiles on the links 1-2, 2-3, 3-4 and 4-1 (a loop),
// each usable from either end, 1 and 3 not linked. It holds the scene's input while it moves;
// solved, 300 ms after the move's end it plays its reveal from frame 2 and sets the level's flag,
// and the view poses it on its last frame from that flag.
namespace graph {

SwapBoard board() {
  SwapBoard b;
  b.name = "ring";
  b.className = "MC_2";
  b.links = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
  b.start = {2, 1, 3, 4};
  b.goal = {{1}, {2}, {3}, {4}};
  b.cells = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  b.holdsInput = true;
  b.solvedLater = {play(own(), 2), set("hit5")};
  b.delayMs = 300;
  b.last = 6;
  b.form = Form::Standard;
  b.prize = {"itm1"};
  return b;
}

struct GraphBoardTest : SwapBoardTest {
  void SetUp() override {
    LevelBuilder l = skeleton(1, {4, 5});
    l.view("img1").hotspots({"click4", "click5"});
    l.view("img4").add(board().obj()).step(poseIf("ring", {"hit5"}, 6));
    play(l.build());
    go("img4");
  }
  std::string tile(int k) { return "ring.mc.a" + std::to_string(k); }
  std::vector<int> ring() {
    std::vector<int> out;
    for (int k = 1; k <= 4; ++k) out.push_back(clip(tile(k)).currentFrame());
    return out;
  }
};

TEST(GraphBoardTables, EveryLinkListsBothEndsAndNothingElse) {
  SwapBoard b = graph::board();
  EXPECT_EQ(b.neighboursOf(1), (std::vector<int>{2, 4}));
  EXPECT_EQ(b.neighboursOf(3), (std::vector<int>{2, 4}));
  EXPECT_EQ(b.neighboursOf(4), (std::vector<int>{3, 1}));
}

TEST_F(GraphBoardTest, ALinkSwapsFromEitherEndAndTilesNotLinkedDoNot) {
  struct Case {
    const char *name;
    int first, second;
    std::vector<int> after;
  };
  // Each case starts from what the one before left.
  for (const Case &c : {Case{"1-4 from its far end", 4, 1, {4, 1, 3, 2}}, Case{"1-4 from its near end", 1, 4, {2, 1, 3, 4}},
                        Case{"1 and 3 are not linked", 1, 3, {2, 1, 3, 4}},
                        Case{"nor are 2 and 4", 4, 2, {2, 1, 3, 4}}, Case{"3-2 from its far end", 3, 2, {2, 3, 1, 4}},
                        Case{"and back", 2, 3, {2, 1, 3, 4}}}) {
    SCOPED_TRACE(c.name);
    press(tile(c.first));
    press(tile(c.second));
    settle();
    EXPECT_EQ(ring(), c.after);
    EXPECT_FALSE(obj(tile(c.first))->glow || obj(tile(c.second))->glow);
    EXPECT_TRUE(scene().inputOn());
  }
  EXPECT_EQ(flag("hit5"), 0);
}

TEST_F(GraphBoardTest, TheSolveOverALinkPlaysTheRevealAndAViewPosesItFromTheFlag) {
  press(tile(2));
  press(tile(1));  // 1-2 pressed from its far end solves the start layout
  ticks(12);       // the move's end: the tiles go dead, the reveal waits 300 ms
  EXPECT_EQ(flag("hit5"), 0);
  EXPECT_FALSE(obj(tile(1))->buttonMode);
  tapNow("closebtn");
  settle();
  EXPECT_EQ(view(), "img4");
  EXPECT_EQ(flag("hit5"), 1);
  EXPECT_EQ(clip("ring").currentFrame(), 6);
  EXPECT_TRUE(scene().inputOn());
  tap("ring.itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
  leaveAndReturn();
  EXPECT_EQ(clip("ring").currentFrame(), 6);
  EXPECT_FALSE(visible("ring.itm1"));
}

TEST(GraphBoardTables, AFaultyGraphIsRefusedWithItsName) {
  struct Case {
    const char *name;
    void (*spoil)(SwapBoard &);
  };
  for (Case c : {Case{"a link beyond the tiles", [](SwapBoard &b) { b.links.push_back({4, 5}); }},
                 Case{"a tile linked to itself", [](SwapBoard &b) { b.links.push_back({2, 2}); }},
                 Case{"links and a table", [](SwapBoard &b) { b.neighbours = {{2}, {1}, {4}, {3}}; }}}) {
    SCOPED_TRACE(c.name);
    SwapBoard b = graph::board();
    c.spoil(b);
    try {
      b.obj();
      ADD_FAILURE() << "accepted";
    } catch (const LevelError &e) {
      EXPECT_NE(std::string(e.what()).find("swap board ring"), std::string::npos) << e.what();
    }
  }
}

}  // namespace graph

}  // namespace
}  // namespace lb::scene::test
