// The take-back clip on a small fixture: the frame phframe in close-up img4, copied in main view
// img1; slot side1 is the thing; flags: placed hit10, returned hit11, shown hit12, guard hit13.
#include "fixture.h"
#include "scene/kinds/take_back_clip.h"

namespace lb::scene::test {
namespace {

Level framed() {
  LevelBuilder b = skeleton(1, {4});
  b.nav("img1", {});
  b.view("img1").hotspots({"click4"});
  b.add(TakeBackClip{.name = "phframe", .className = "", .slot = "side1", .view = "img4", .copies = {"img1"},
                     .part = "cloth", .handler = "clothfuna", .placedFlag = "hit10", .returnedFlag = "hit11",
                     .shownFlag = "hit12", .guard = "hit13"});
  return b.build();
}

struct TakeBackTest : SceneFixture {
  void SetUp() override {
    play(framed());
    // The slot is shown before img4 is entered, so every test starts with the thing in hand and
    // nothing placed.
    player.run([&] { scene().showSlot("side1"); });
    tap("click4");
  }
  int frame() { return clip("phframe").currentFrame(); }
  // Both flags are needed to tell the states apart: 0/0 before the first drop, 1/0 while placed,
  // 0/1 once taken back. Frame 2 goes with a hidden slot, frame 1 with a shown one.
  void expectState(int placed, int returned, int frameNo, bool slotShown) {
    EXPECT_EQ(flag("hit10"), placed);
    EXPECT_EQ(flag("hit11"), returned);
    EXPECT_EQ(frame(), frameNo);
    EXPECT_EQ(visible("side1"), slotShown);
  }
};

TEST_F(TakeBackTest, PlaceTakeBackAndPlaceAgain) {
  expectState(0, 0, 1, true);
  drag("side1", "phframe");
  expectState(1, 0, 2, false);
  EXPECT_EQ(flag("hit12"), 1);
  tap("phframe.cloth");
  expectState(0, 1, 1, true);
  EXPECT_EQ(flag("hit12"), 1) << "the shown flag is never cleared";
  // The second drop must clear hit11 as well as set hit10, or a later pose would find both flags
  // set.
  drag("side1", "phframe");
  expectState(1, 0, 2, false);
}

TEST_F(TakeBackTest, ViewsRePoseFromTheFlagsAndTheTapAreaAnswersAfterAViewChange) {
  drag("side1", "phframe");
  tap("closebtn");
  // The lookup is by name alone, so after the close button it reads the copy in img1.
  EXPECT_EQ(frame(), 2) << "the main view's copy";
  tap("click4");
  EXPECT_EQ(frame(), 2);
  tap("phframe.cloth");
  expectState(0, 1, 1, true);
  tap("closebtn");
  EXPECT_EQ(frame(), 1);
  tap("click4");
  EXPECT_EQ(frame(), 1);
}

TEST_F(TakeBackTest, TheGuardClosesTheTakeBackInEitherState) {
  drag("side1", "phframe");
  // Raised while img4 is still shown, so the first tap proves the guard is read without
  // re-entering the view; the second tap repeats the check after a fresh entry.
  player.run([&] { scene().put("hit13", 1); });
  tap("phframe.cloth");
  expectState(1, 0, 2, false);
  tap("closebtn");
  tap("click4");
  tap("phframe.cloth");
  expectState(1, 0, 2, false);
}

TEST_F(TakeBackTest, AMissedDropGoesHomeAndChangesNothing) {
  drag("side1", "closebtn");
  expectState(0, 0, 1, true);
  EXPECT_EQ(flag("hit12"), 0);
}

}  // namespace
}  // namespace lb::scene::test
