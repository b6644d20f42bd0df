// Sequence boxes on a small fixture: a box of four buttons in close-up img4 that needs the clue
// view img5 seen (hit5), opens with its input locked to frame 8, sets hit6 and offers itm1 there.
#include "scene/kinds/sequence_box.h"

#include "fixture.h"
#include "scene/compile.h"

namespace lb::scene::test {
namespace {

// Returns a new valid box on each call, so a test can spoil one field of its own copy.
SequenceBox box() {
  SequenceBox b;
  b.name = "door1";
  b.className = "khgkxhkcghk_69";
  b.buttons = 4;
  b.needs = all({"hit5"});
  b.solved = "hit6";
  b.coin = true;
  b.last = 8;
  b.prize = {"itm1"};
  return b;
}

Level boxLevel() {
  LevelBuilder l = skeleton(1, {4, 5});
  l.view("img1").hotspots({"click4", "click5"});
  l.view("img4").add(box().obj());
  // The 8 repeats b.last and the frame opened() looks for; the three must change together.
  l.view("img4").step(poseIf("door1", {"hit6"}, 8));
  l.view("img5").clue("hit5");
  return l.build();
}

struct SequenceBoxTest : SceneFixture {
  void SetUp() override { play(boxLevel()); }
  void press(const std::vector<int> &run) {
    for (int k : run) tap("door1.N" + std::to_string(k));
  }
  // The hotspots exist only in img1, so an open close-up is closed first.
  void enter(const char *hotspot) {
    if (view() != "img1") tap("closebtn");
    tap(hotspot);
  }
  bool opened() { return clip("door1").currentFrame() == 8; }
};

TEST_F(SequenceBoxTest, ACompleteRunWithTheClueSeenOpensTheBoxLockedAndOffersThePrize) {
  enter("click5");
  enter("click4");
  for (int k = 1; k <= 3; ++k) tap("door1.N" + std::to_string(k));
  EXPECT_EQ(flag("hit6"), 0);
  // tapNow leaves the opening running, so the flag, already set, and the locked input can be
  // checked before settle().
  tapNow("door1.N4");
  EXPECT_EQ(flag("hit6"), 1);
  EXPECT_FALSE(scene().inputOn());
  // This tap falls while input is off, so the view must still be img4 afterwards.
  tapNow("closebtn");
  settle();
  EXPECT_EQ(view(), "img4");
  EXPECT_TRUE(opened());
  EXPECT_TRUE(scene().inputOn());
  tap("door1.itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_TRUE(visible("side1"));
  enter("click4");
  EXPECT_TRUE(opened());
  EXPECT_FALSE(visible("door1.itm1"));
}

TEST_F(SequenceBoxTest, AWrongPressRestartsTheRunWithoutCountingAsAFirstPress) {
  struct Case {
    const char *name;
    std::vector<int> run;
    bool opens;
  };
  // In 1 2 1 1 2 3 4 the third press is wrong and only resets the run, so the next 1 starts it. In
  // 1 1 2 3 4 the second 1 resets it, and the 2, 3 and 4 that follow never meet the expected 1.
  for (const Case &c : {Case{"in order", {1, 2, 3, 4}, true}, Case{"1 2 1 then in order", {1, 2, 1, 1, 2, 3, 4}, true},
                        Case{"1 twice leaves it expecting 1", {1, 1, 2, 3, 4}, false},
                        Case{"1 twice then in order", {1, 1, 1, 2, 3, 4}, true},
                        Case{"a wrong last press", {1, 2, 3, 3}, false}}) {
    SCOPED_TRACE(c.name);
    if (root && root->parent()) root->parent()->removeChild(root.get());
    play(boxLevel());
    enter("click5");
    enter("click4");
    press(c.run);
    EXPECT_EQ(opened(), c.opens);
    EXPECT_EQ(flag("hit6"), c.opens ? 1 : 0);
  }
}

TEST_F(SequenceBoxTest, ARunBeforeTheClueOpensNothingAndSilencesTheButtonsUntilTheViewIsEnteredAgain) {
  enter("click4");
  press({1, 2, 3, 4});
  EXPECT_FALSE(opened());
  EXPECT_FALSE(obj("door1.N1")->buttonMode);
  enter("click5");
  enter("click4");
  // Three presses are not enough: nothing of the earlier run of four is carried into this visit.
  press({1, 2, 3});
  EXPECT_EQ(flag("hit6"), 0);
  press({4});
  settle();
  EXPECT_TRUE(opened());
  EXPECT_EQ(flag("hit6"), 1);
}

TEST(SequenceBoxTables, AFaultyBoxIsRefusedWithItsName) {
  // The unary + turns each lambda into a plain function pointer, which gives both the one type the
  // list needs.
  for (auto spoil : {+[](SequenceBox &b) { b.buttons = 1; }, +[](SequenceBox &b) { b.last = 2; }}) {
    SequenceBox b = box();
    spoil(b);
    try {
      b.obj();
      ADD_FAILURE() << "accepted";
    } catch (const LevelError &e) {
      EXPECT_NE(std::string(e.what()).find("sequence box door1"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace lb::scene::test
