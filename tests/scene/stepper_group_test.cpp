// Click steppers armed and frozen as a group, on a small fixture: main view img1 and close-up img4
// with two steppers (a to target 2 of 3 frames, b to target 3 of 4), armed by hit11 and hit12,
// done flag hit20; the group's item itm2 has two frames and goes to frame 2 when the group is done.
#include "fixture.h"
#include "scene/kinds/stepper_group.h"

namespace lb::scene::test {
namespace {

Level grouped() {
  LevelBuilder b = skeleton(1, {4});
  b.nav("img1", {});
  b.view("img1").hotspots({"click4"});
  Obj prize;
  prize.name = "itm2";
  prize.role = "item";
  prize.frames = 2;
  prize.visible = false;
  b.view("img4").add(prize);
  b.add(StepperGroup{.view = "img4",
                     .steppers = {{.area = "areaA", .clip = "a", .positions = 3, .target = 2, .flag = "hit13"},
                                  {.area = "areaB", .clip = "b", .positions = 4, .target = 3, .flag = "hit14"}},
                     .arming = {"hit11", "hit12"},
                     .done = "hit20",
                     .items = {"itm2"},
                     .onDone = {pose("itm2", 2)}});
  return b.build();
}

struct StepperGroupTest : SceneFixture {
  int frame(const std::string& c) { return clip(c).currentFrame(); }
  void arm() {
    player.run([&] {
      scene().put("hit11", 1);
      scene().put("hit12", 1);
    });
  }
  void revisit() {
    tap("closebtn");
    tap("click4");
  }
};

TEST_F(StepperGroupTest, TapsDoNothingUntilEveryArmingFlagHolds) {
  play(grouped());
  tap("click4");
  EXPECT_TRUE(obj("areaA")->buttonMode);
  player.run([&] { scene().put("hit11", 1); });
  tap("areaA");
  tap("areaB");
  EXPECT_EQ(frame("a"), 1);
  EXPECT_EQ(frame("b"), 1);
  EXPECT_EQ(flag("hit13"), 0);
  EXPECT_FALSE(visible("itm2"));
}

TEST_F(StepperGroupTest, AFlagOnceReachedStaysWhenItsStepperStepsOnAndTheGroupIsDoneByTheLastToReach) {
  play(grouped());
  tap("click4");
  arm();
  tap("areaA");
  EXPECT_EQ(frame("a"), 2);
  EXPECT_EQ(flag("hit13"), 1);
  taps("areaA", 3);
  EXPECT_EQ(frame("a"), 3) << "a stepper stays on its last frame";
  EXPECT_EQ(flag("hit13"), 1) << "stepped past its target, its flag stays";
  EXPECT_EQ(flag("hit20"), 0);
  taps("areaB", 2);
  EXPECT_EQ(frame("b"), 3);
  EXPECT_EQ(flag("hit14"), 1);
  EXPECT_EQ(flag("hit20"), 1) << "each has reached its target once: a standing past it does not count";
  EXPECT_TRUE(visible("itm2"));
  EXPECT_EQ(frame("itm2"), 2);
  // Frozen: no stepper moves any more.
  tap("areaB");
  tap("areaA");
  EXPECT_EQ(frame("b"), 3);
  EXPECT_EQ(frame("a"), 3);
}

TEST_F(StepperGroupTest, EntriesPoseReachedSteppersOnTheirTargetsAndOfferTheItemUntilTaken) {
  play(grouped());
  tap("click4");
  arm();
  tap("areaA");
  revisit();
  EXPECT_EQ(frame("a"), 2) << "reached: posed on its target";
  EXPECT_EQ(frame("b"), 1) << "not reached: on frame 1";
  EXPECT_FALSE(visible("itm2"));
  taps("areaB", 2);
  revisit();
  EXPECT_EQ(frame("b"), 3);
  EXPECT_TRUE(visible("itm2"));
  EXPECT_EQ(frame("itm2"), 2);
  tap("itm2");
  EXPECT_EQ(flag("itmtaken2"), 1);
  revisit();
  EXPECT_FALSE(visible("itm2")) << "a taken item stays hidden";
  tap("areaA");
  EXPECT_EQ(frame("a"), 2);
}

}  // namespace
}  // namespace lb::scene::test
