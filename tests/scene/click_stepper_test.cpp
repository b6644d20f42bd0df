// Click steppers on a small fixture: main view img1 and close-up img4 that holds the stepper.
#include "fixture.h"
#include "scene/kinds/click_stepper.h"

namespace lb::scene::test {
namespace {

Level stepped(ClickStepper s) {
  LevelBuilder b = skeleton(1, {4});
  b.nav("img1", {});
  b.view("img1").hotspots({"click4"});
  s.view = "img4";
  b.add(s);
  return b.build();
}

struct StepperTest : SceneFixture {
  int frame() { return clip("arr").currentFrame(); }
  void revisit() {
    tap("closebtn");
    tap("click4");
  }
};

TEST_F(StepperTest, PlainFormStepsAndSetsItsFlagOnEveryTapAndStaysOnItsLastFrame) {
  play(stepped({.clip = "arr", .positions = 3, .stepFlag = "hit11"}));
  tap("click4");
  EXPECT_EQ(frame(), 1);
  EXPECT_TRUE(obj("arr")->buttonMode);
  tap("arr");
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(flag("hit11"), 1);
  taps("arr", 3);
  EXPECT_EQ(frame(), 3);
  // The position is not kept; the flag is.
  revisit();
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(flag("hit11"), 1);
}

TEST_F(StepperTest, ArmedTargetFormReachesOnceShowsItsItemAndIsPosedThereLater) {
  play(stepped({.clip = "arr", .positions = 5, .arming = {"hit13"}, .target = 3, .reached = "hit12",
                .items = {"itm2"}, .rePose = true}));
  tap("click4");
  taps("arr", 2);
  EXPECT_EQ(frame(), 1) << "unarmed: taps do nothing";
  player.run([&] { scene().put("hit13", 1); });
  EXPECT_FALSE(visible("itm2"));
  tap("arr");
  EXPECT_EQ(flag("hit12"), 0);
  tap("arr");
  EXPECT_EQ(frame(), 3);
  EXPECT_EQ(flag("hit12"), 1);
  EXPECT_TRUE(visible("itm2"));
  tap("arr");
  EXPECT_EQ(frame(), 3) << "reached: taps do nothing";
  revisit();
  EXPECT_EQ(frame(), 3);
  EXPECT_TRUE(visible("itm2"));
  tap("itm2");
  EXPECT_EQ(flag("itmtaken2"), 1);
  revisit();
  EXPECT_EQ(frame(), 3);
  EXPECT_FALSE(visible("itm2")) << "a taken item stays hidden";
  tap("arr");
  EXPECT_EQ(frame(), 3);
}

// It is drawn still exactly when a tap would leave it where it is: unarmed, reached, or on the last
// frame it keeps; each tap then moves it just when it was drawn movable.
TEST_F(StepperTest, ItIsDrawnMovableExactlyWhenATapWouldStepIt) {
  using M = ArtHint::Motion;
  struct Case {
    const char* what;
    ClickStepper stepper;
    std::vector<M> drawn;  // before each tap; the arming flag is set before the second
  };
  const std::vector<Case> cases = {
      {"plain, up to its last frame", {.clip = "arr", .positions = 3}, {M::Movable, M::Movable, M::Still, M::Still}},
      {"armed, up to its target",
       {.clip = "arr", .positions = 5, .arming = {"hit13"}, .target = 2, .reached = "hit12"},
       {M::Still, M::Movable, M::Still}},
      {"cycling", {.clip = "arr", .positions = 2, .cycles = true}, {M::Movable, M::Movable, M::Movable}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play(stepped(c.stepper));
    tap("click4");
    for (std::size_t k = 0; k < c.drawn.size(); ++k) {
      if (k == 1) player.run([&] { scene().put("hit13", 1); });
      settle();
      M drawn = obj("arr")->hint.motion;
      EXPECT_EQ(drawn, c.drawn[k]) << "before tap " << k + 1;
      int before = frame();
      tap("arr");
      EXPECT_EQ(frame() != before, drawn == M::Movable) << "tap " << k + 1;
    }
  }
}

TEST_F(StepperTest, CyclingWithTheTargetHeldByTheClip) {
  play(stepped({.clip = "arr", .positions = 4, .target = 4, .cycles = true, .targetFlag = "hit11"}));
  tap("click4");
  taps("arr", 3);
  EXPECT_EQ(frame(), 4);
  EXPECT_EQ(flag("hit11"), 1);
  tap("arr");
  EXPECT_EQ(frame(), 1) << "from its last position one tap shows the first";
  tap("arr");
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(flag("hit11"), 1) << "the clip's flag stays set while it moves on";
}

TEST_F(StepperTest, SeparateButtonsStepTheirOwnClips) {
  LevelBuilder b = skeleton(1, {4});
  b.nav("img1", {});
  b.view("img1").hotspots({"click4"});
  b.add(ClickStepper{.view = "img4", .clip = "lin1", .positions = 5, .button = "btn1", .target = 2, .reached = "hit5"});
  b.add(ClickStepper{.view = "img4", .clip = "lin2", .positions = 5, .button = "btn2", .target = 3, .reached = "hit6"});
  play(b.build());
  tap("click4");
  tap("lin1");
  EXPECT_EQ(clip("lin1").currentFrame(), 1) << "the clip itself takes no step";
  tap("btn2");
  tap("btn2");
  EXPECT_EQ(clip("lin2").currentFrame(), 3);
  EXPECT_EQ(clip("lin1").currentFrame(), 1);
  EXPECT_EQ(flag("hit6"), 1);
  EXPECT_EQ(flag("hit5"), 0);
}

// A stepper of img4 placed by a drop of side1 on the target arrhit; `drawnFirst`: its clip is
// drawn before the target instead of where the kind adds it.
Level placedStepperLevel(const ClickStepper& s, bool drawnFirst) {
  LevelBuilder b = skeleton(1, {4});
  b.nav("img1", {});
  b.view("img1").hotspots({"click4"});
  if (drawnFirst) b.view("img4").add(s.obj());
  Obj spot;
  spot.name = "arrhit";
  spot.role = "target";
  b.view("img4").add(spot);
  Steps effect = s.place();
  effect.push_back(hideSlot());
  b.drop({.view = "img4", .target = "arrhit", .slots = {"side1"}, .effect = effect});
  b.add(s);
  return b.build();
}

TEST_F(StepperTest, ShownWhenPlacedStaysHiddenUntilItsDrop) {
  ClickStepper s{.view = "img4", .clip = "arr", .positions = 3, .stepFlag = "hit11", .placed = "hit10"};
  play(placedStepperLevel(s, true));
  player.run([&] { scene().showSlot("side1"); });
  tap("click4");
  EXPECT_FALSE(visible("arr"));
  drag("side1", "arrhit");
  EXPECT_TRUE(visible("arr"));
  EXPECT_EQ(flag("hit10"), 1);
  revisit();
  EXPECT_TRUE(visible("arr"));
  tap("arr");
  EXPECT_EQ(flag("hit11"), 1);
}


// The pointer form: eight positions cycling, its eighth setting a flag each time it shows, hidden
// (and so untappable) until its drop; the flag outlives the position, which each entry resets.
TEST_F(StepperTest, EightPositionPointerShownWhenPlacedCyclesAndKeepsItsFlag) {
  ClickStepper s{.view = "img4", .clip = "arr", .positions = 8, .target = 8, .cycles = true,
                 .targetFlag = "hit11", .placed = "hit10"};
  play(placedStepperLevel(s, false));
  player.run([&] { scene().showSlot("side1"); });
  tap("click4");
  EXPECT_FALSE(visible("arr"));
  drag("side1", "arrhit");
  ASSERT_TRUE(visible("arr"));
  taps("arr", 6);
  EXPECT_EQ(frame(), 7);
  EXPECT_EQ(flag("hit11"), 0) << "only the eighth position sets it";
  tap("arr");
  EXPECT_EQ(frame(), 8);
  EXPECT_EQ(flag("hit11"), 1);
  tap("arr");
  EXPECT_EQ(frame(), 1) << "one past the eighth shows the first";
  revisit();
  EXPECT_TRUE(visible("arr"));
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(flag("hit11"), 1);
  taps("arr", 9);
  EXPECT_EQ(frame(), 2) << "round again: 1 .. 8, 1, 2";
}

}  // namespace
}  // namespace lb::scene::test
