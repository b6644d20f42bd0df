// Memory pairs boards on a small fixture: three pairs (card k pairs with k + 3, back on frame 4)
// in close-up img4. Solved, the board shows frame 2, shows the view's item itm5 and sets hit20
// (level 20's form); a second board plays a locked solved look to frame 6 and offers its own
// prize there (the form of the sixteen-card boards).
#include "scene/kinds/memory_board.h"

#include "fixture.h"
#include "scene/compile.h"

namespace lb::scene::test {
namespace {

MemoryBoard viewPrizeBoard() {
  MemoryBoard b;
  b.name = "puz";
  b.className = "Symbol2_74";
  b.pairs = 3;
  b.solved = {pose(own(), 2), show("itm5"), set("hit20")};
  return b;
}

MemoryBoard ownPrizeBoard() {
  MemoryBoard b;
  b.name = "puz";
  b.pairs = 3;
  b.back = 9;
  b.last = 6;
  b.form = Form::Standard;
  b.trace = "successs";
  b.solved = {play(own(), 2), set("hit15")};
  b.prize = {"itm7"};
  return b;
}

Level boardLevel(const MemoryBoard &b) {
  LevelBuilder l = skeleton(1, {4, 5}, 8);
  l.view("img1").hotspots({"click4", "click5"});
  ViewBuilder &v = l.view("img4");
  v.add(b.obj());
  v.item("itm5");
  v.step(hide("itm5"));
  v.step(when(all({"hit20"}), {pose("puz", 2)}));
  v.step(when({{"hit20", 1}, {"itmtaken5", 0}}, {show("itm5")}));
  return l.build();
}

struct MemoryBoardTest : SceneFixture {
  void open(const MemoryBoard &b = viewPrizeBoard()) {
    if (root && root->parent()) root->parent()->removeChild(root.get());
    play(boardLevel(b));
    go("img4");
  }
  std::string card(int k) { return "puz.mc.N" + std::to_string(k); }
  int shows(int k) { return clip(card(k)).currentFrame(); }
  std::vector<int> faces() {
    std::vector<int> out;
    for (int k = 1; k <= 6; ++k) out.push_back(shows(k));
    return out;
  }
  // One card's whole turn (1 s), up to its end where input comes back, without the reset that
  // may follow a miss.
  void turn(int k) {
    tapNow(card(k));
    for (int i = 0; i < 40 && !scene().inputOn(); ++i) player.tick();
  }
  void pair(int a, int b) {
    turn(a);
    turn(b);
  }
  void leaveAndReturn() {
    tap("closebtn");
    tap("click4");
  }
};

TEST_F(MemoryBoardTest, ATurnLocksInputForOneSecondAndTheFirstCardWaitsWithTheGlow) {
  open();
  EXPECT_EQ(faces(), (std::vector<int>{4, 4, 4, 4, 4, 4}));
  tapNow(card(2));
  EXPECT_FALSE(scene().inputOn());
  ticks(6);
  EXPECT_LT(obj(card(2))->w, obj(card(1))->w);  // turning edge on
  tapNow(card(3));                              // refused under the lock
  tapNow("closebtn");
  EXPECT_EQ(view(), "img4");
  settle();
  EXPECT_TRUE(scene().inputOn());
  EXPECT_EQ(shows(2), 2);
  EXPECT_EQ(shows(3), 4);
  EXPECT_TRUE(obj(card(2))->glow);
  EXPECT_NEAR(obj(card(2))->w, obj(card(1))->w, 0.01);
}

TEST_F(MemoryBoardTest, AMissTurnsEveryCardDownAMomentLaterAndLosesTheFoundPairs) {
  struct Case {
    const char *name;
    std::vector<int> before;  // pairs found first
    int first, second;
  };
  for (const Case &c : {Case{"two faces", {}, 1, 2}, Case{"the waiting card again", {}, 2, 2},
                        Case{"after two pairs", {1, 4, 2, 5}, 3, 1},
                        Case{"a found card, then a face-down one", {1, 4}, 1, 3}}) {
    SCOPED_TRACE(c.name);
    open();
    for (int k : c.before) turn(k);
    turn(c.first);
    turn(c.second);
    EXPECT_FALSE(obj(card(c.first))->glow || obj(card(c.second))->glow);
    EXPECT_EQ(shows(c.second), viewPrizeBoard().face(c.second));  // the reset comes 100 ms later
    settle();
    EXPECT_EQ(faces(), (std::vector<int>{4, 4, 4, 4, 4, 4}));
    // Found pairs were lost: the three pairs are needed again.
    pair(1, 4);
    pair(2, 5);
    EXPECT_EQ(flag("hit20"), 0);
    pair(3, 6);
    EXPECT_EQ(flag("hit20"), 1);
  }
}

TEST_F(MemoryBoardTest, TurningBothCardsOfAFoundPairAgainCountsNothing) {
  open();
  pair(1, 4);
  pair(1, 4);  // already up: no second count
  EXPECT_EQ(faces(), (std::vector<int>{1, 4, 4, 1, 4, 4}));
  pair(2, 5);
  EXPECT_EQ(flag("hit20"), 0);
  pair(3, 6);
  EXPECT_EQ(flag("hit20"), 1);
}

TEST_F(MemoryBoardTest, TheLastPairSolvesAtTheEndOfItsTurnAndTheBoardGoesDead) {
  open();
  pair(1, 4);
  pair(5, 2);
  turn(3);
  tapNow(card(6));
  ticks(20);
  EXPECT_EQ(flag("hit20"), 0);
  for (int i = 0; i < 10 && !scene().inputOn(); ++i) player.tick();
  EXPECT_EQ(flag("hit20"), 1);  // no delay after the turn
  EXPECT_EQ(clip("puz").currentFrame(), 2);
  EXPECT_TRUE(visible("itm5"));
  EXPECT_TRUE(scene().inputOn());
  tap("itm5");
  EXPECT_EQ(flag("itmtaken5"), 1);
  leaveAndReturn();
  EXPECT_EQ(clip("puz").currentFrame(), 2);
  EXPECT_FALSE(visible("itm5"));
}

TEST_F(MemoryBoardTest, LeavingWithPairsFoundBringsBackAFreshBoard) {
  open();
  pair(1, 4);
  turn(2);
  leaveAndReturn();
  EXPECT_EQ(faces(), (std::vector<int>{4, 4, 4, 4, 4, 4}));
  EXPECT_FALSE(obj(card(2))->glow);
  pair(1, 4);
  pair(2, 5);
  pair(3, 6);
  EXPECT_EQ(flag("hit20"), 1);
}

TEST_F(MemoryBoardTest, TheResetAfterAMissDoesNotReachAViewOrALevelThatIsGone) {
  open();
  pair(1, 2);
  tapNow("closebtn");  // within the 100 ms, input is on
  EXPECT_EQ(view(), "img1");
  settle();
  tap("click5");
  EXPECT_EQ(view(), "img5");
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(faces(), (std::vector<int>{4, 4, 4, 4, 4, 4}));
  // A card tapped in the 100 ms is turned down by the reset and waits face up for a fresh attempt.
  pair(1, 2);
  tapNow(card(3));
  settle();
  EXPECT_EQ(shows(3), 3);
  EXPECT_TRUE(obj(card(3))->glow);
  turn(6);
  pair(1, 4);
  pair(2, 5);
  EXPECT_EQ(flag("hit20"), 1);
  // The level unloaded while a reset waits.
  go("img5");
  go("img4");
  EXPECT_EQ(clip("puz").currentFrame(), 2);
  open();
  pair(1, 2);
  root->parent()->removeChild(root.get());
  root.reset();
  settle();
  EXPECT_FALSE(player.busy());
}

TEST_F(MemoryBoardTest, ABoardWithItsOwnPrizePlaysItsSolvedLookLocked) {
  open(ownPrizeBoard());
  EXPECT_EQ(shows(1), 9);
  pair(1, 4);
  pair(2, 5);
  turn(3);
  tapNow(card(6));
  for (int i = 0; i < 40 && flag("hit15") == 0; ++i) player.tick();
  EXPECT_EQ(flag("hit15"), 1);
  EXPECT_TRUE(player.trace().findSinceMark("successs"));
  EXPECT_FALSE(scene().inputOn());
  settle();
  EXPECT_EQ(clip("puz").currentFrame(), 6);
  EXPECT_TRUE(scene().inputOn());
  tap("puz.itm7");
  EXPECT_EQ(flag("itmtaken7"), 1);
  EXPECT_TRUE(visible("side7"));
}

TEST(MemoryBoardTables, AFaultyBoardIsRefusedWithItsName) {
  struct Case {
    const char *name;
    void (*spoil)(MemoryBoard &);
  };
  for (Case c : {Case{"one pair", [](MemoryBoard &b) { b.pairs = 1; }},
                 Case{"back among the faces", [](MemoryBoard &b) { b.back = 2; }},
                 Case{"no solved frame", [](MemoryBoard &b) { b.last = 1; }}}) {
    SCOPED_TRACE(c.name);
    MemoryBoard b = viewPrizeBoard();
    c.spoil(b);
    try {
      b.obj();
      ADD_FAILURE() << "accepted";
    } catch (const LevelError &e) {
      EXPECT_NE(std::string(e.what()).find("memory board puz"), std::string::npos) << e.what();
    }
  }
}

TEST(MemoryBoardFaces, CardKPairsWithKPlusP) {
  MemoryBoard b = viewPrizeBoard();
  EXPECT_EQ(b.face(1), 1);
  EXPECT_EQ(b.face(4), 1);
  EXPECT_EQ(b.face(6), 3);
  EXPECT_EQ(b.backFrame(), 4);
  b.pairs = 8;
  EXPECT_EQ(b.face(16), 8);
  EXPECT_EQ(b.backFrame(), 9);
}

}  // namespace
}  // namespace lb::scene::test
