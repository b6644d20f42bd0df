// Ring slide boards on a small fixture: the nine-place board in close-up img4, two slides from
// solved (the gap on place 1, piece 1 on place 2, piece 2 on the hub), with a picture of its box
// in img1; solved, it sets hit5 and opens to frame 6, which offers itm1; its debug line needs hit7.
// And the table of the kind's first board, played out on the model.
#include "scene/kinds/ring_slide_board.h"

#include <map>
#include <queue>

#include "fixture.h"
#include "scene/compile.h"

namespace lb::scene::test {
namespace {

const std::vector<int> kGoal = {1, 2, 3, 4, 5, 6, 7, 8, 9};

RingSlideBoard small() {
  return {.name = "box",
          .className = "Box_3",
          .view = "img4",
          .copies = {"img1"},
          .copiesNear = "click4",
          .board = "ring",
          .start = {9, 1, 3, 4, 5, 6, 7, 8, 2},
          .goal = kGoal,
          .last = 6,
          .prize = {"itm1"},
          .solved = "hit5",
          .traceWhen = {{"hit7", 1}},
          .trace = "ring solved"};
}

// The first board: its start arrangement, the gap at the hub.
RingSlideBoard first() {
  return {.name = "door3", .board = "m1zm75", .start = {7, 8, 6, 5, 4, 3, 1, 2, 9}, .goal = kGoal,
          .prize = {"itm10"}, .solved = "hit24"};
}

Level boardLevel() {
  LevelBuilder l = skeleton(1, {4, 5});
  l.view("img1").hotspots({"click4", "click5"});
  l.add(small());
  return l.build();
}

struct RingSlideBoardTest : SceneFixture {
  void SetUp() override {
    play(boardLevel());
    go("img4");
  }
  std::string tile(int k) { return "box.ring.q" + std::to_string(k); }
  void tapTile(int k) {
    Point c = centre(tile(k));
    player.press(c.x, c.y);
    player.release(c.x, c.y);
    player.tick();
  }
  std::vector<int> frames() {
    std::vector<int> out;
    for (int k = 1; k <= 9; ++k) out.push_back(clip(tile(k)).currentFrame());
    return out;
  }
  Clip& box() { return clip("box"); }
  // Trace lines written since mark().
  std::size_t mark_ = 0;
  void mark() { mark_ = player.trace().lines().size(); }
  bool wrote(const std::string& line) {
    const auto& l = player.trace().lines();
    return std::find(l.begin() + static_cast<std::ptrdiff_t>(mark_), l.end(), line) != l.end();
  }
  void leaveAndReturn() {
    tap("closebtn");
    tap("click4");
  }
};

TEST_F(RingSlideBoardTest, OnlyPiecesNextToTheGapMoveAndAnyOtherTapTakesTheGlowOff) {
  const std::vector<int> start = small().start;
  EXPECT_EQ(frames(), start);
  // The gap is on place 1: its neighbours 2, 4 and the hub can move, no other piece.
  struct Case {
    int place;
    bool moves;
  };
  for (Case c : {Case{1, false}, Case{3, false}, Case{5, false}, Case{8, false}, Case{2, true}, Case{4, true},
                 Case{9, true}}) {
    SCOPED_TRACE(c.place);
    mark();
    obj(tile(3))->glow = true;  // a glow left over
    tapTile(c.place);
    EXPECT_EQ(wrote("t1=9"), c.moves);
    EXPECT_EQ(obj(tile(c.place))->glow, c.moves);
    if (!c.moves && c.place != 1) {
      EXPECT_FALSE(obj(tile(3))->glow);
    }
    settle();
    std::vector<int> expect = c.moves ? small().slid(start, c.place) : start;
    EXPECT_EQ(frames(), expect);
    if (c.moves) leaveAndReturn();  // a fresh board in the start arrangement
    EXPECT_EQ(frames(), start);
  }
}

TEST_F(RingSlideBoardTest, AnExchangeMovesBothTilesWhileOnlyTheBoxIsDeafThenSwapsTheirFrames) {
  const Point pieceHome{obj(tile(2))->x, obj(tile(2))->y}, gapHome{obj(tile(1))->x, obj(tile(1))->y};
  mark();
  tapTile(2);
  EXPECT_TRUE(wrote("t1=9"));
  EXPECT_TRUE(wrote("t2=1"));
  EXPECT_FALSE(box().mouseChildren);
  EXPECT_TRUE(scene().inputOn());
  ticks(5);
  EXPECT_GT(obj(tile(1))->x, gapHome.x);  // the gap travels to the piece's place, the piece to the gap's
  EXPECT_LT(obj(tile(2))->x, pieceHome.x);
  EXPECT_EQ(frames()[0], 9);  // the frames change only at the end
  tapTile(9);                 // the box takes no tap meanwhile
  ticks(8);
  EXPECT_EQ(frames(), (std::vector<int>{1, 9, 3, 4, 5, 6, 7, 8, 2}));
  EXPECT_DOUBLE_EQ(obj(tile(1))->x, gapHome.x);
  EXPECT_DOUBLE_EQ(obj(tile(2))->x, pieceHome.x);
  EXPECT_FALSE(obj(tile(1))->glow || obj(tile(2))->glow);
  EXPECT_TRUE(box().mouseChildren && box().mouseEnabled);
  settle();
  EXPECT_EQ(flag("hit5"), 0);
  // The close button stayed live through the exchange.
  tapTile(9);
  tapNow("closebtn");
  settle();
  EXPECT_EQ(view(), "img1");
}

TEST_F(RingSlideBoardTest, TheSolveIsSeenOnlyByTheCheckAfterTheLastExchangeAndOpensTheBox) {
  for (bool traced : {false, true}) {
    SCOPED_TRACE(traced);
    if (traced) {
      player.run([&] { scene().put("hit7", 1); });
      leaveAndReturn();
    }
    mark();
    tapTile(2);
    settle();
    tapTile(9);
    ticks(12);  // the second exchange ends: the goal stands, nothing solved yet
    ASSERT_EQ(frames(), kGoal);
    EXPECT_EQ(flag("hit5"), 0);
    EXPECT_EQ(box().currentFrame(), 1);
    ticks(3);  // 100 ms
    EXPECT_EQ(flag("hit5"), 1);  // whether or not the debug line is due
    EXPECT_EQ(wrote("ring solved"), traced);
    EXPECT_GE(box().currentFrame(), 2);
    EXPECT_FALSE(scene().inputOn());
    settle();
    EXPECT_EQ(box().currentFrame(), 6);
    EXPECT_TRUE(scene().inputOn());
    if (!traced) {
      tap("box.itm1");
      EXPECT_EQ(flag("itmtaken1"), 1);
      EXPECT_TRUE(visible("side1"));
      // Solved for good: a new entry shows the box open, the prize gone, and img1 its picture open.
      leaveAndReturn();
      EXPECT_EQ(box().currentFrame(), 6);
      EXPECT_FALSE(visible("box.itm1"));
      tap("closebtn");
      EXPECT_EQ(box().currentFrame(), 6);
      EXPECT_EQ(obj("box")->find("itm1"), nullptr);
      // Back to an unsolved level for the traced round.
      root->parent()->removeChild(root.get());
      play(boardLevel());
      go("img4");
    }
  }
}

TEST_F(RingSlideBoardTest, LeavingDuringAnExchangeOrBeforeTheCheckAbandonsTheBoard) {
  struct Case {
    const char* name;
    int ticksBeforeLeaving;
  };
  for (Case c : {Case{"during the exchange", 4}, Case{"before the check", 13}}) {
    SCOPED_TRACE(c.name);
    tapTile(2);
    settle();
    tapTile(9);
    ticks(c.ticksBeforeLeaving);
    tap("closebtn");
    settle();
    EXPECT_EQ(view(), "img1");
    EXPECT_EQ(flag("hit5"), 0);
    EXPECT_TRUE(scene().inputOn());
    tap("click4");
    EXPECT_EQ(box().currentFrame(), 1);
    EXPECT_EQ(frames(), small().start);
    EXPECT_TRUE(box().mouseChildren);
  }
}

// The fewest slides from `from` to every arrangement the slides reach.
std::map<std::vector<int>, int> reachable(const RingSlideBoard& b, const std::vector<int>& from) {
  std::map<std::vector<int>, int> seen{{from, 0}};
  std::queue<std::vector<int>> todo;
  todo.push(from);
  while (!todo.empty()) {
    std::vector<int> at = todo.front();
    todo.pop();
    for (int p = 1; p <= b.places(); ++p) {
      std::vector<int> next = b.slid(at, p);
      if (seen.emplace(next, seen[at] + 1).second) todo.push(next);
    }
  }
  return seen;
}

TEST(RingSlideBoardTable, TheRingAndHubTableAndTheSlidesOfTheFirstBoard) {
  const auto t = RingSlideBoard::ringAndHub();
  ASSERT_EQ(t.size(), 9u);
  struct Case {
    int place;
    std::vector<int> neighbours;
  };
  for (const Case& c : {Case{1, {4, 9, 2}}, Case{2, {1, 9, 3}}, Case{3, {2, 9, 5}}, Case{4, {6, 9, 1}},
                        Case{5, {3, 9, 8}}, Case{6, {7, 9, 4}}, Case{7, {8, 9, 6}}, Case{8, {5, 9, 7}},
                        Case{9, {1, 2, 3, 4, 5, 6, 7, 8}}}) {
    SCOPED_TRACE(c.place);
    std::vector<int> got = t[static_cast<std::size_t>(c.place - 1)], want = c.neighbours;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
  }
  const RingSlideBoard b = first();
  EXPECT_EQ(b.gap(), 9);
  // With the gap on the hub all eight pieces can slide; with it on the ring, three.
  auto movers = [&](const std::vector<int>& frames) {
    int n = 0;
    for (int p = 1; p <= 9; ++p) n += b.slid(frames, p) != frames;
    return n;
  };
  EXPECT_EQ(movers(b.start), 8);
  EXPECT_EQ(movers(b.slid(b.start, 1)), 3);
  const std::vector<int> one = b.slid(b.start, 1);
  EXPECT_EQ(b.slid(one, 1), one);      // the gap itself does not slide
  EXPECT_EQ(b.slid(one, 9), b.start);  // the piece slides back
  // The first board is solvable in 22 slides at the fewest, and every arrangement can be reached.
  auto seen = reachable(b, b.start);
  EXPECT_EQ(seen.size(), 362880u);
  EXPECT_EQ(seen.at(kGoal), 22);
}

TEST(RingSlideBoardTable, AFaultyBoardIsRefused) {
  EXPECT_NO_THROW(first().obj());
  struct Case {
    const char* name;
    void (*spoil)(RingSlideBoard&);
  };
  for (Case c : {Case{"goal too short", [](RingSlideBoard& b) { b.goal.pop_back(); }},
                 Case{"a frame twice", [](RingSlideBoard& b) { b.start[0] = 8; }},
                 Case{"neighbour off the board", [](RingSlideBoard& b) {
                        b.neighbours = RingSlideBoard::ringAndHub();
                        b.neighbours[2][0] = 10;
                      }},
                 Case{"no solved flag", [](RingSlideBoard& b) { b.solved.clear(); }},
                 Case{"no opened frame", [](RingSlideBoard& b) { b.last = 1; }}}) {
    SCOPED_TRACE(c.name);
    RingSlideBoard b = first();
    c.spoil(b);
    try {
      b.obj();
      ADD_FAILURE() << "accepted";
    } catch (const LevelError& e) {
      EXPECT_NE(std::string(e.what()).find("ring slide board door3"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace lb::scene::test
