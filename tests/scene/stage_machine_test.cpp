// Stage machines on a small fixture: close-up img4 holds a machine of three stages on the target
// `hole`, with the button `btn`. side1 loads stage 1 once hit20 is 1 (flags hit11 to hit18); the parts p1 and p2 of the
// stage clips s1 and s2 yield side2 and side3, which load stages 2 and 3; s3 has no part. s2
// leaves input on while it plays; s1 and s3 hold it. img1 shows the done markers m1..m3 as
// pictures; img5 is another close-up.
#include "fixture.h"
#include "scene/kinds/stage_machine.h"

namespace lb::scene::test {
namespace {

StageMachine machine() {
  using Stage = StageMachine::Stage;
  return {.view = "img4", .target = "hole", .button = "btn",
          .stages = {Stage{.slot = "side1", .needs = {{"hit20", 1}}, .loaded = "hit11", .done = "hit12", .clip = "s1",
                           .rest = 6, .marker = "m1", .part = "p1", .yields = "side2", .taken = "hit13"},
                     Stage{.slot = "side2", .loaded = "hit14", .done = "hit15", .clip = "s2", .rest = 5, .locks = false,
                           .marker = "m2", .part = "p2", .yields = "side3", .taken = "hit16"},
                     Stage{.slot = "side3", .loaded = "hit17", .done = "hit18", .clip = "s3", .rest = 4, .marker = "m3"}},
          .copies = {"img1"}, .copiesNear = "click4"};
}

Level fixture(const StageMachine& m) {
  LevelBuilder level = skeleton(1, {4, 5});
  level.nav("img1", {});
  level.view("img1").hotspots({"click4", "click5"});
  level.add(m);
  return level.build();
}

struct StageMachineTest : SceneFixture {
  void start() {
    play(fixture(machine()));
    player.run([&] { scene().showSlot("side1"); });
    tap("click4");
  }
  bool shown(const std::string& path) {
    DisplayObject* o = scene().find(path);
    return o && o->visible;
  }
  bool slotShown(const std::string& s) { return scene().slot(s)->visible; }
  // Loads a stage, marks it done and takes its part.
  void runStage(const std::string& slot, const std::string& part) {
    drag(slot, "hole");
    tap("btn");
    if (!part.empty()) tap(part);
  }
};

TEST_F(StageMachineTest, StagesRunOneAfterAnotherEachPartYieldingTheNextSlotAfterTheButton) {
  start();
  drag("side1", "hole");  // the first stage needs hit20
  EXPECT_EQ(flag("hit11"), 0);
  EXPECT_TRUE(slotShown("side1"));
  EXPECT_EQ(clip("s1").currentFrame(), 1);
  player.run([&] { scene().put("hit20", 1); });
  drag("side1", "hole");
  EXPECT_EQ(flag("hit11"), 1);
  EXPECT_FALSE(slotShown("side1"));
  EXPECT_EQ(clip("s1").currentFrame(), 6);
  tap("s1.p1");  // loaded, not done: the part does nothing
  EXPECT_TRUE(shown("s1.p1"));
  EXPECT_FALSE(slotShown("side2"));
  EXPECT_EQ(flag("hit13"), 0);
  tap("btn");
  EXPECT_EQ(flag("hit12"), 1);
  EXPECT_EQ(clip("m1").currentFrame(), 2);
  EXPECT_EQ(clip("m2").currentFrame(), 1);
  tap("s1.p1");
  EXPECT_FALSE(shown("s1.p1"));
  EXPECT_TRUE(slotShown("side2"));
  EXPECT_EQ(flag("hit13"), 1);
  runStage("side2", "s2.p2");
  EXPECT_TRUE(slotShown("side3"));
  EXPECT_EQ(flag("hit16"), 1);
  runStage("side3", "");
  EXPECT_EQ(flag("hit17"), 1);
  EXPECT_EQ(flag("hit18"), 1);
  EXPECT_EQ(clip("s3").currentFrame(), 4);
  for (const char* m : {"m1", "m2", "m3"}) EXPECT_EQ(clip(m).currentFrame(), 2) << m;
}

TEST_F(StageMachineTest, TheButtonMarksOnlyLoadedStagesAndASecondPressChangesNothing) {
  start();
  tap("btn");
  EXPECT_EQ(clip("btn").currentFrame(), 5);  // its press animation played
  for (const char* f : {"hit12", "hit15", "hit18"}) EXPECT_EQ(flag(f), 0) << f;
  player.run([&] { scene().put("hit20", 1); });
  drag("side1", "hole");
  tap("btn");
  tap("btn");
  EXPECT_EQ(flag("hit12"), 1);
  EXPECT_EQ(flag("hit15"), 0);
  EXPECT_EQ(clip("m2").currentFrame(), 1);
  tap("s1.p1");
  EXPECT_TRUE(slotShown("side2"));
  EXPECT_FALSE(slotShown("side3"));
}

TEST_F(StageMachineTest, EnteringPosesLoadedClipsAtRestWithTheirPartsAndDoneMarkersHereAndInCopies) {
  start();
  player.run([&] { scene().put("hit20", 1); });
  drag("side1", "hole");
  tap("btn");
  tap("closebtn");
  EXPECT_EQ(clip("m1").currentFrame(), 2);  // img1's picture
  EXPECT_EQ(clip("m2").currentFrame(), 1);
  tap("click4");
  EXPECT_EQ(clip("s1").currentFrame(), 6);
  EXPECT_EQ(clip("m1").currentFrame(), 2);
  EXPECT_EQ(clip("s2").currentFrame(), 1);
  ASSERT_TRUE(shown("s1.p1"));
  tap("s1.p1");  // left after the button and before the part: it can still be taken
  EXPECT_TRUE(slotShown("side2"));
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("s1").currentFrame(), 6);
  EXPECT_FALSE(shown("s1.p1"));
}

TEST_F(StageMachineTest, ALockFreeStageCanBeMarkedDoneOrLeftWhileItPlaysAndRestsArmedOnReturn) {
  start();
  player.run([&] { scene().put("hit20", 1); });
  runStage("side1", "s1.p1");
  dragTo("side2", centre("hole"), false);
  ticks(1);
  ASSERT_TRUE(clip("s2").isPlaying());
  ASSERT_TRUE(scene().inputOn());
  tapNow("btn");
  EXPECT_EQ(flag("hit15"), 1);  // done at once, before the clip rests
  tapNow("closebtn");
  settle();
  EXPECT_EQ(view(), "img1");
  tap("click4");
  EXPECT_EQ(clip("s2").currentFrame(), 5);
  tap("s2.p2");
  EXPECT_TRUE(slotShown("side3"));
}

TEST_F(StageMachineTest, ALockingStageTakesNoInputWhileItPlays) {
  start();
  player.run([&] { scene().put("hit20", 1); });
  dragTo("side1", centre("hole"), false);
  ticks(1);
  ASSERT_TRUE(clip("s1").isPlaying());
  EXPECT_FALSE(scene().inputOn());
  tapNow("btn");
  tapNow("closebtn");
  EXPECT_EQ(view(), "img4");
  settle();
  EXPECT_EQ(flag("hit12"), 0);
  EXPECT_TRUE(scene().inputOn());
}

TEST(StageMachineTables, StagesMustChainTheirSlotsAndOnlyTheLastMayLackAPart) {
  EXPECT_NO_THROW(fixture(machine()));
  auto broken = [](auto change) {
    StageMachine m = machine();
    change(m);
    return m;
  };
  EXPECT_THROW(fixture(broken([](auto& m) { m.stages[0].yields = "side3"; })), LevelError);
  EXPECT_THROW(fixture(broken([](auto& m) { m.stages[1].part = ""; })), LevelError);
  EXPECT_THROW(fixture(broken([](auto& m) { m.stages.clear(); })), LevelError);
  EXPECT_THROW(fixture(broken([](auto& m) { m.button = ""; })), LevelError);
  EXPECT_THROW(fixture(broken([](auto& m) { m.stages[2].marker = ""; })), LevelError);
}

}  // namespace
}  // namespace lb::scene::test
