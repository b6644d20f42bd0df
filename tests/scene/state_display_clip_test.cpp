// State-display clips on a small fixture: close-up img4 holds `disp`, whose parts p1 .. p3 are
// drawn from hit11 .. hit13 on its display frame each time the view is entered (or, in the
// frame-2 form, each time it is sent to frame 2).
#include "fixture.h"
#include "scene/kinds/state_display_clip.h"

namespace lb::scene::test {
namespace {

using Form = StateDisplayClip::Form;

// Part p1 goes with hit11, p2 with hit12 and p3 with hit13; `start` relies on this offset of 10.
StateDisplayClip disp(Form form, int display = 1) {
  return {.name = "disp", .className = "side40_38", .parts = {{"p1", "hit11"}, {"p2", "hit12"}, {"p3", "hit13"}},
          .display = display, .form = form};
}

Level fixture(const StateDisplayClip& c) {
  LevelBuilder level = skeleton(1, {4});
  level.nav("img1", {});
  level.view("img1").hotspots({"click4"});
  level.view("img4").add(c.obj());
  return level.build();
}

struct StateDisplayClipTest : SceneFixture {
  // Plays a fresh level and sets the flags while img1 is still in view. The tap comes last because
  // entering img4 is what draws the parts, so a flag set after it would be missed. An `on` of {2}
  // sets hit12 alone. It can be called repeatedly in a test, since it first detaches and drops the
  // old root.
  void start(const StateDisplayClip& c, std::vector<int> on) {
    if (root && root->parent()) root->parent()->removeChild(root.get());
    root.reset();
    play(fixture(c));
    player.run([&] {
      for (int i : on) scene().put("hit" + std::to_string(10 + i), 1);
    });
    tap("click4");
  }
  std::vector<bool> shown() { return {visible("disp.p1"), visible("disp.p2"), visible("disp.p3")}; }
  std::vector<int> frames() {
    return {clip("disp.p1").currentFrame(), clip("disp.p2").currentFrame(), clip("disp.p3").currentFrame()};
  }
};

TEST_F(StateDisplayClipTest, ShowByFlagShowsExactlyThePartsWhoseFlagsAreOne) {
  struct Case {
    std::vector<int> on;
    std::vector<bool> shown;
  };
  for (const Case& c : {Case{{}, {false, false, false}}, Case{{1, 2, 3}, {true, true, true}},
                        Case{{2}, {false, true, false}}}) {
    // The trace shows how many flags are on, which tells the three cases apart: 0, 3 and 1.
    SCOPED_TRACE(c.on.size());
    start(disp(Form::ShowByFlag), c.on);
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(clip("disp").currentFrame(), 1);
    EXPECT_TRUE(scene().inputOn());
  }
}

TEST_F(StateDisplayClipTest, AFlagSetWhileShownWaitsForTheNextDisplay) {
  start(disp(Form::ShowByFlag), {1});
  // The flag changes after the display frame has run, so p3 stays hidden until the view is entered
  // again.
  player.run([&] { scene().put("hit13", 1); });
  settle();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  // A direct show by another step stays until the display frame runs again.
  player.run([&] { obj("disp.p2")->visible = true; });
  settle();
  EXPECT_TRUE(visible("disp.p2"));
  // Coming back draws all parts anew: p3 appears because hit13 is now 1, and p2, shown by hand, is
  // hidden again because hit12 is still 0.
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
}

// Parts whose flag is 0 keep their drawn state. With flags 1 and 3 the hide form leaves only p2
// visible; with flag 2 the pose form moves p2 to frame 2 and hides nothing.
TEST_F(StateDisplayClipTest, HideAndPoseFormsTouchOnlyThePartsWhoseFlagsAreOne) {
  start(disp(Form::HideByFlag), {1, 3});
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  start(disp(Form::PoseByFlag), {2});
  EXPECT_EQ(frames(), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(StateDisplayClipTest, TheFrameTwoFormDrawsWhenSentToFrameTwo) {
  start(disp(Form::ShowByFlag, 2), {3});
  EXPECT_EQ(clip("disp").currentFrame(), 1);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));  // as drawn
  // Entering the view left the clip on frame 1 with its parts untouched. Reaching frame 2 applies
  // the flags, and only p3 has its flag set.
  player.run([&] { clip("disp").gotoAndStop(2); });
  settle();
  EXPECT_EQ(clip("disp").currentFrame(), 2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

// A composite slot: side4 holds the parts p1 .. p3 of the items itm1 .. itm3 (the pick-ups show the
// part and the slot) and is accepted by `ball` only once all three are taken.
Level composite() {
  LevelBuilder level = skeleton(1, {4});
  level.nav("img1", {});
  level.view("img1").hotspots({"click4"});
  StateDisplayClip c{.name = "side4", .parts = {{"p1", "itmtaken1"}, {"p2", "itmtaken2"}, {"p3", "itmtaken3"}}};
  level.slotDrawing("side4", c.obj());
  Obj ball;
  ball.name = "ball";
  ball.role = "target";
  level.view("img4").item("itm1").item("itm2").item("itm3").add(ball);
  for (int k = 1; k <= 3; ++k) {
    std::string n = std::to_string(k);
    // Setting a flag does not redraw a clip that is already on display, so each pick-up also shows
    // its own part directly.
    level.item({.name = "itm" + n, .slot = "side4", .extra = {show("side4.p" + n)}});
  }
  // The condition covers itmtaken1 to itmtaken3, so the slot can be dragged with fewer parts but
  // is not accepted.
  level.drop({.view = "img4", .target = "ball", .slots = {"side4"}, .condition = all(family("itmtaken", 1, 3)),
              .effect = {hideSlot(), set("hit20")}});
  return level.build();
}

struct CompositeSlotTest : StateDisplayClipTest {};

TEST_F(CompositeSlotTest, ThePartsComeWithTheirPickUpsAndTheSlotIsUsedOnlyWhole) {
  play(composite());
  EXPECT_FALSE(visible("side4"));
  EXPECT_EQ(std::vector<bool>({visible("side4.p1"), visible("side4.p2"), visible("side4.p3")}),
            std::vector<bool>({false, false, false}));
  tap("click4");
  // Starting with the middle item shows that parts appear by item and not by the order of taking:
  // only p2 is visible.
  tap("itm2");
  EXPECT_TRUE(visible("side4"));
  EXPECT_EQ(std::vector<bool>({visible("side4.p1"), visible("side4.p2"), visible("side4.p3")}),
            std::vector<bool>({false, true, false}));
  tap("itm3");
  // Measured before the drag, because the refused slot must return to this very point.
  Point home = centre("side4");
  drag("side4", "ball");
  EXPECT_TRUE(visible("side4"));  // refused with a part missing
  EXPECT_EQ(centre("side4").x, home.x);
  EXPECT_EQ(centre("side4").y, home.y);
  EXPECT_EQ(flag("hit20"), 0);
  tap("itm1");
  EXPECT_TRUE(visible("side4.p1"));
  drag("side4", "ball");
  EXPECT_FALSE(visible("side4"));
  EXPECT_EQ(flag("hit20"), 1);
}

// Adding the drawing does not throw; the unknown slot is reported only once the level is built and
// compiled.
TEST(CompositeSlotTables, ADrawingForAnUnknownSlotIsRefused) {
  LevelBuilder level = skeleton(1, {4});
  level.nav("img1", {});
  level.slotDrawing("side9", StateDisplayClip{.name = "side9", .parts = {{"p1", "itmtaken1"}}}.obj());
  EXPECT_THROW(compile(level.build()), LevelError);
}

TEST_F(StateDisplayClipTest, AFurtherFrameRestsWithoutRedrawing) {
  StateDisplayClip c = disp(Form::ShowByFlag);
  c.frames = 2;
  start(c, {1});
  player.run([&] {
    // With hit12 now set, any further run of display frame 1 would show p2, which makes an
    // unwanted redraw visible.
    scene().put("hit12", 1);
    clip("disp").gotoAndPlay(2);
  });
  settle();
  // Gives the clip time to run on. If it did not rest on frame 2 it would loop to frame 1 and draw
  // again.
  ticks(3);
  EXPECT_EQ(clip("disp").currentFrame(), 2);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

// The four faults are no parts, a part with an empty flag, a display frame of 3 and a missing
// name. Each is thrown by `obj()`, before any level exists. The extra parentheses keep the commas
// inside the braces from splitting the macro's arguments.
TEST(StateDisplayClipTables, AClipNeedsPartsWithFlagsAndADisplayFrame) {
  EXPECT_THROW((StateDisplayClip{.name = "d"}.obj()), LevelError);
  EXPECT_THROW((StateDisplayClip{.name = "d", .parts = {{"p", ""}}}.obj()), LevelError);
  EXPECT_THROW((StateDisplayClip{.name = "d", .parts = {{"p", "hit1"}}, .display = 3}.obj()), LevelError);
  EXPECT_THROW((StateDisplayClip{.parts = {{"p", "hit1"}}}.obj()), LevelError);
}

}  // namespace
}  // namespace lb::scene::test
