// Line-shift boards on a small fixture: a 2 x 2 board in close-up img4 (eight buttons, two
// pictures) that one press on button 1 solves, with a picture of it in img1; the 4 x 4 table and
// layout of the kind's first board; and that board as level 25's module builds it, every button
// pressed through the game's own handler.
#include "scene/kinds/line_shift_board.h"

#include <set>

#include "fixture.h"
#include "scene/compile.h"
#include "tests/support/built_levels.h"

namespace lb::scene::test {
namespace {

// Column 1 holds 2 over 1: button 1 (column 1 downwards) solves it.
LineShiftBoard small() {
  return {.name = "board",
          .className = "Symbol_1",
          .view = "img4",
          .copies = {"img1"},
          .copiesNear = "click4",
          .side = 2,
          .start = {2, 1, 1, 2},
          .goal = {1, 1, 2, 2},
          .last = 6,
          .prize = {"itm1"},
          .solved = "hit5"};
}

// The 4 x 4 board: each row r solved shows picture r.
LineShiftBoard large() {
  return {.name = "door4",
          .side = 4,
          .start = {2, 3, 4, 1, 3, 4, 1, 2, 4, 1, 2, 3, 1, 2, 3, 4},
          .goal = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
          .prize = {"itm10"},
          .solved = "hit17"};
}

Level boardLevel() {
  LevelBuilder l = skeleton(1, {4, 5});
  l.view("img1").hotspots({"click4", "click5"});
  l.add(small());
  return l.build();
}

struct LineShiftBoardTest : SceneFixture {
  void SetUp() override {
    play(boardLevel());
    go("img4");
  }
  void press(int button) {
    Point c = centre("board.mc.bt" + std::to_string(button));
    player.press(c.x, c.y);
    player.release(c.x, c.y);
    player.tick();
  }
  std::vector<int> pictures() {
    std::vector<int> out;
    for (int k = 1; k <= 4; ++k) out.push_back(clip("board.mc.a" + std::to_string(k)).currentFrame());
    return out;
  }
  void leaveAndReturn() {
    tap("closebtn");
    tap("click4");
  }
};

TEST_F(LineShiftBoardTest, AMoveWritesThePicturesAtOnceWhileTheMoversTravelUnderTheBlocker) {
  EXPECT_EQ(pictures(), (std::vector<int>{2, 1, 1, 2}));
  EXPECT_FALSE(visible("board.hide_mc1") || visible("board.mc.t1") || visible("board.mc.t2"));
  press(2);  // column 2 downwards: 1 over 2 becomes 2 over 1
  EXPECT_EQ(pictures(), (std::vector<int>{2, 2, 1, 1}));
  EXPECT_TRUE(visible("board.hide_mc1") && visible("board.mc.t1") && visible("board.mc.t2"));
  EXPECT_FALSE(visible("board.mc.a2") || visible("board.mc.a4"));
  // t1 carries tile 2's old picture, t2 tile 4's; t1 is drawn over t2.
  EXPECT_EQ(clip("board.mc.t1").currentFrame(), 1);
  EXPECT_EQ(clip("board.mc.t2").currentFrame(), 2);
  const auto& kids = obj("board.mc")->children();
  auto index = [&](const std::string& n) {
    return std::find_if(kids.begin(), kids.end(), [&](const auto& c) { return c->name == n; }) - kids.begin();
  };
  EXPECT_GT(index("t1"), index("t2"));
  // Presses during the move fall on the blocker and are lost.
  press(2);
  press(1);
  settle();
  EXPECT_EQ(pictures(), (std::vector<int>{2, 2, 1, 1}));
  EXPECT_FALSE(visible("board.hide_mc1") || visible("board.mc.t1") || visible("board.mc.t2"));
  EXPECT_TRUE(visible("board.mc.a2") && visible("board.mc.a4"));
  EXPECT_NEAR(obj("board.mc.t1")->y, obj("board.mc.a4")->y, 0.01);
  EXPECT_NEAR(obj("board.mc.t2")->y, obj("board.mc.a2")->y, 0.01);
  EXPECT_EQ(flag("hit5"), 0);
  // The opposite button of the same line undoes it.
  press(5);
  settle();
  EXPECT_EQ(pictures(), (std::vector<int>{2, 1, 1, 2}));
}

TEST_F(LineShiftBoardTest, TheSolvingMoveWaitsBehindTheBlockerThenOpensWithInputOff) {
  press(1);
  ticks(12);  // 0.5 s at 24 frames a second: the move ends, the goal is met
  EXPECT_TRUE(player.trace().findSinceMark("successsssssssssssss"));
  EXPECT_TRUE(visible("board.hide_mc1"));
  EXPECT_EQ(flag("hit5"), 0);
  EXPECT_EQ(clip("board").currentFrame(), 1);
  press(1);  // lost on the blocker while it waits
  ticks(5);  // 200 ms
  EXPECT_EQ(flag("hit5"), 1);
  EXPECT_FALSE(scene().inputOn());
  EXPECT_GE(clip("board").currentFrame(), 2);
  settle();
  EXPECT_EQ(clip("board").currentFrame(), 6);
  EXPECT_TRUE(scene().inputOn());
  tap("board.itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_TRUE(visible("side1"));
}

TEST_F(LineShiftBoardTest, ASolvedBoardIsPosedOpenInItsViewAndItsPicture) {
  press(1);
  settle();
  leaveAndReturn();
  EXPECT_EQ(clip("board").currentFrame(), 6);
  EXPECT_TRUE(visible("board.itm1"));
  EXPECT_EQ(obj("board")->find("mc"), nullptr);  // no buttons on the opened board
  tap("board.itm1");
  leaveAndReturn();
  EXPECT_FALSE(visible("board.itm1"));
  tap("closebtn");
  EXPECT_EQ(clip("board").currentFrame(), 6);  // img1's picture
  EXPECT_EQ(obj("board")->find("itm1"), nullptr);
}

TEST_F(LineShiftBoardTest, LeavingDuringAMoveOrTheWaitAbandonsTheBoard) {
  struct Case {
    const char* name;
    int ticksBeforeLeaving;
  };
  for (Case c : {Case{"during the move", 3}, Case{"during the wait", 13}}) {
    SCOPED_TRACE(c.name);
    press(1);
    ticks(c.ticksBeforeLeaving);
    tap("closebtn");
    settle();
    EXPECT_EQ(flag("hit5"), 0);
    EXPECT_TRUE(scene().inputOn());
    tap("click4");
    EXPECT_EQ(clip("board").currentFrame(), 1);
    EXPECT_EQ(pictures(), (std::vector<int>{2, 1, 1, 2}));
    EXPECT_FALSE(visible("board.hide_mc1"));
  }
}

TEST(LineShiftBoardTable, TheButtonsAroundTheGridShiftTheirLines) {
  const auto t = LineShiftBoard::aroundGrid(4);
  ASSERT_EQ(t.size(), 16u);
  struct Case {
    int button;
    std::vector<int> line;
  };
  for (const Case& c : {Case{1, {1, 5, 9, 13}}, Case{4, {4, 8, 12, 16}}, Case{5, {4, 3, 2, 1}},
                        Case{8, {16, 15, 14, 13}}, Case{9, {16, 12, 8, 4}}, Case{12, {13, 9, 5, 1}},
                        Case{13, {13, 14, 15, 16}}, Case{16, {1, 2, 3, 4}}}) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(t[static_cast<std::size_t>(c.button - 1)], c.line);
  }
}

// Level 25's board as the module builds it, in its close-up img15, pressed through the handler
// its buttons run.
struct Level25Board : SceneFixture {
  static constexpr int kSide = 4;

  void SetUp() override {
    auto levels = lb::test::builtLevels();
    if (!levels.count(25)) GTEST_SKIP() << "level 25 is not built";
    std::string error;
    api = lb::test::openLevelModule(levels.at(25), error);
    ASSERT_NE(api, nullptr) << error;
  }
  // A new level 25 on its board's close-up: the board in its start layout.
  void freshBoard() {
    if (root) {
      root->parent()->removeChild(root.get());
      root.reset();
    }
    root = api->createRoot();
    player.stage().addChild(root);
    settle();
    tap("startbtn");
    go("img15");
  }
  const LevelModuleApi* api = nullptr;
  std::string tile(int k) { return "door4.mc.a" + std::to_string(k); }
  std::vector<int> pictures() {
    std::vector<int> out;
    for (int k = 1; k <= kSide * kSide; ++k) out.push_back(clip(tile(k)).currentFrame());
    return out;
  }
  void press(int button) { tap("door4.mc.bt" + std::to_string(button)); }
};

// Button K's line, its tiles in the order the pictures move along it (each one place on, the
// last back to the first), and the button that undoes it.
struct Line {
  int button;
  const char* what;
  std::vector<int> tiles;
  int opposite;
};
const std::vector<Line>& level25Lines() {
  static const std::vector<Line> lines = {
      {1, "column 1 down", {1, 5, 9, 13}, 12},     {2, "column 2 down", {2, 6, 10, 14}, 11},
      {3, "column 3 down", {3, 7, 11, 15}, 10},    {4, "column 4 down", {4, 8, 12, 16}, 9},
      {5, "row 1 left", {4, 3, 2, 1}, 16},         {6, "row 2 left", {8, 7, 6, 5}, 15},
      {7, "row 3 left", {12, 11, 10, 9}, 14},      {8, "row 4 left", {16, 15, 14, 13}, 13},
      {9, "column 4 up", {16, 12, 8, 4}, 4},       {10, "column 3 up", {15, 11, 7, 3}, 3},
      {11, "column 2 up", {14, 10, 6, 2}, 2},      {12, "column 1 up", {13, 9, 5, 1}, 1},
      {13, "row 4 right", {13, 14, 15, 16}, 8},    {14, "row 3 right", {9, 10, 11, 12}, 7},
      {15, "row 2 right", {5, 6, 7, 8}, 6},        {16, "row 1 right", {1, 2, 3, 4}, 5},
  };
  return lines;
}
// The pictures after a press on the line: each picture one place on along it.
std::vector<int> movedAlong(const Line& line, std::vector<int> pictures) {
  const std::vector<int> before = pictures;
  const std::size_t n = line.tiles.size();
  for (std::size_t i = 0; i < n; ++i)
    pictures[static_cast<std::size_t>(line.tiles[(i + 1) % n] - 1)] = before[static_cast<std::size_t>(line.tiles[i] - 1)];
  return pictures;
}

TEST_F(Level25Board, EveryButtonShiftsItsLineOnePlaceAwayFromItAndItsOppositeUndoesIt) {
  ASSERT_EQ(level25Lines().size(), 16u);
  for (const Line& line : level25Lines()) {
    SCOPED_TRACE("bt" + std::to_string(line.button) + ", " + line.what);
    freshBoard();
    const std::vector<int> start = pictures();
    // A line whose pictures repeat could not show which way it went, nor how far.
    std::set<int> along;
    for (int k : line.tiles) along.insert(start[static_cast<std::size_t>(k - 1)]);
    ASSERT_EQ(along.size(), line.tiles.size()) << "the start layout repeats a picture on this line";
    // The button stands one place before the line's first tile, so that a press pushes the line
    // away from it.
    Point button = centre("door4.mc.bt" + std::to_string(line.button));
    Point first = centre(tile(line.tiles[0])), second = centre(tile(line.tiles[1]));
    EXPECT_NEAR(button.x, 2 * first.x - second.x, 0.5);
    EXPECT_NEAR(button.y, 2 * first.y - second.y, 0.5);

    press(line.button);
    EXPECT_EQ(pictures(), movedAlong(line, start));
    EXPECT_FALSE(visible("door4.hide_mc1"));  // the move is over: the blocker takes no press
    press(line.opposite);
    EXPECT_EQ(pictures(), start) << "bt" << line.opposite << " does not undo it";
    EXPECT_EQ(flag("hit17"), 0);
  }
}

TEST_F(Level25Board, FourPressesSolveItAndNoThreeDo) {
  freshBoard();
  const std::vector<int> start = pictures();
  // No three presses solve it, moving the pictures as the test above sees every button move them.
  const auto& lines = level25Lines();
  const std::vector<int> goal = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
  for (const Line& x : lines)
    for (const Line& y : lines)
      for (const Line& z : lines)
        ASSERT_NE(movedAlong(z, movedAlong(y, movedAlong(x, start))), goal)
            << "bt" << x.button << ", bt" << y.button << ", bt" << z.button << " solve it";
  // Through the board: three of a solving four leave it shut, the fourth opens it.
  for (std::vector<int> presses : {std::vector<int>{1, 2, 2, 10}, {1, 10, 11, 11}, {10, 2, 1, 2}}) {
    SCOPED_TRACE(::testing::PrintToString(presses));
    freshBoard();
    for (std::size_t i = 0; i < presses.size(); ++i) {
      EXPECT_EQ(flag("hit17"), 0) << "solved after " << i << " presses";
      press(presses[i]);
    }
    EXPECT_EQ(flag("hit17"), 1);  // the opened board has no tiles left to look at
    EXPECT_EQ(clip("door4").currentFrame(), 15);
    EXPECT_TRUE(visible("door4.itm10"));
  }
  // Four presses that do not solve it leave it shut.
  freshBoard();
  for (int k : {1, 2, 2, 9}) press(k);
  EXPECT_EQ(flag("hit17"), 0);
  EXPECT_EQ(clip("door4").currentFrame(), 1);
}

TEST(LineShiftBoardTable, TheFirstBoardsButtonsRingTheGridAndAFaultyBoardIsRefused) {
  Obj board = large().obj();
  ASSERT_FALSE(board.children.empty());
  const Obj& mc = board.children[0];
  auto place = [&](const std::string& n) {
    for (const Obj& o : mc.children)
      if (o.name == n) return *o.place;
    throw std::logic_error("no " + n);
  };
  EXPECT_LT(place("bt1").y, place("a1").y);    // over column 1
  EXPECT_GT(place("bt5").x, place("a4").x);    // right of row 1
  EXPECT_GT(place("bt9").y, place("a16").y);   // under column 4
  EXPECT_LT(place("bt13").x, place("a13").x);  // left of row 4
  EXPECT_DOUBLE_EQ(place("bt1").x, place("a1").x);
  EXPECT_DOUBLE_EQ(place("bt13").y, place("a13").y);

  struct Case {
    const char* name;
    void (*spoil)(LineShiftBoard&);
  };
  for (Case c : {Case{"goal too short", [](LineShiftBoard& b) { b.goal.pop_back(); }},
                 Case{"picture beyond the pictures", [](LineShiftBoard& b) { b.start[0] = 5; }},
                 Case{"line off the board", [](LineShiftBoard& b) {
                        b.lines = LineShiftBoard::aroundGrid(4);
                        b.lines[3][1] = 17;
                      }},
                 Case{"no solved flag", [](LineShiftBoard& b) { b.solved.clear(); }}}) {
    SCOPED_TRACE(c.name);
    LineShiftBoard b = large();
    c.spoil(b);
    try {
      b.obj();
      ADD_FAILURE() << "accepted";
    } catch (const LevelError& e) {
      EXPECT_NE(std::string(e.what()).find("line-shift board door4"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace lb::scene::test
