// Line-shift boards on a small fixture: a 2 x 2 board in close-up img4 (eight buttons, two
// pictures) that one press on button 1 solves, with a picture of it in img1; and the 4 x 4 table
// and layout of the kind's first board, played out on the model.
#include "scene/kinds/line_shift_board.h"

#include "fixture.h"
#include "scene/compile.h"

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

TEST(LineShiftBoardTable, MovesOnTheFirstBoard) {
  const LineShiftBoard b = large();
  const std::vector<int> start = b.start;
  // Button 1 turns column 1 from 2, 3, 4, 1 into 1, 2, 3, 4.
  std::vector<int> one = b.shifted(start, 1);
  EXPECT_EQ((std::vector<int>{one[0], one[4], one[8], one[12]}), (std::vector<int>{1, 2, 3, 4}));
  // Opposite buttons undo each other, and four presses on one button come back round.
  for (int k = 1; k <= 16; ++k) {
    SCOPED_TRACE(k);
    const int opposite = k <= 4 || (k >= 9 && k <= 12) ? 13 - k : 21 - k;
    EXPECT_EQ(b.shifted(b.shifted(start, k), opposite), start);
    EXPECT_EQ(b.shifted(b.shifted(b.shifted(b.shifted(start, k), k), k), k), start);
  }
  struct Case {
    std::vector<int> presses;
    bool solves;
  };
  for (const Case& c : {Case{{1, 2, 2, 10}, true}, Case{{1, 10, 11, 11}, true}, Case{{10, 2, 1, 2}, true},
                        Case{{1, 2, 10}, false}, Case{{1, 2, 2, 9}, false}}) {
    std::vector<int> p = start;
    for (int k : c.presses) p = b.shifted(p, k);
    EXPECT_EQ(b.solvedBy(p), c.solves) << ::testing::PrintToString(c.presses);
  }
  // No three presses solve it.
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 16; ++y)
      for (int z = 1; z <= 16; ++z) ASSERT_FALSE(b.solvedBy(b.shifted(b.shifted(b.shifted(start, x), y), z)));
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
