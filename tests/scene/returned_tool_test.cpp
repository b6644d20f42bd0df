// Returned tools on a small fixture: side1 is used on two plants, pot1 in close-up img4 (with a
// picture of it in img1) and pot2 in img5. Each use plays the plant lock-free to frame 6, where
// its child leaf1 / leaf2 gives side1 back and sets hit11 / hit12; the use that completes the
// planted flags hit1.. (here hit21, hit22) sets hit9, and no child gives the tool back after it.
#include "scene/kinds/returned_tool.h"

#include "fixture.h"
#include "scene/compile.h"

namespace lb::scene::test {
namespace {

ReturnedTool tool() {
  return {.slot = "side1",
          .targets = {{.view = "img4", .name = "pot1", .className = "Pot_1", .planted = "hit21", .part = "leaf1",
                       .returned = "hit11", .copyIn = "img1", .copyNear = "click4"},
                      {.view = "img5", .name = "pot2", .planted = "hit22", .part = "leaf2", .returned = "hit12"}},
          .allDone = "hit9",
          .grown = 6};
}

Level fixture() {
  LevelBuilder level = skeleton(1, {4, 5}, 4, SoundSet::EffectsOnly);
  level.view("img1").hotspots({"click4", "click5"});
  level.add(tool());
  return level.build();
}

struct ReturnedToolTest : SceneFixture {
  void SetUp() override {
    play(fixture());
    player.run([&] { scene().showSlot("side1"); });
  }
  bool shown(const std::string& path) {
    DisplayObject* o = scene().find(path);
    return o && o->visible;
  }
  void plant(const std::string& closeUp, const std::string& pot) {
    go(closeUp);
    drag("side1", pot);
  }
};

TEST_F(ReturnedToolTest, EachUseHidesTheToolUntilItsPlantGivesItBackAndTheLastUseKeepsItForGood) {
  plant("img4", "pot1");
  EXPECT_EQ(clip("pot1").currentFrame(), 6);
  EXPECT_EQ(flag("hit21"), 1);
  EXPECT_FALSE(scene().slot("side1")->visible);
  EXPECT_EQ(flag("hit9"), 0);
  // Nothing else can be planted until the child is tapped.
  go("img5");
  EXPECT_EQ(clip("pot2").currentFrame(), 1);
  go("img4");
  ASSERT_TRUE(shown("pot1.leaf1"));
  tap("pot1.leaf1");
  EXPECT_FALSE(shown("pot1.leaf1"));
  EXPECT_TRUE(scene().slot("side1")->visible);
  EXPECT_EQ(flag("hit11"), 1);
  EXPECT_EQ(flag("itmtaken1"), 0);  // no taken flag is touched
  EXPECT_TRUE(sound.calls().empty() || sound.calls().back().name != "snd2");
  // The last use sets the all-done flag at once: its child is offered but gives nothing.
  plant("img5", "pot2");
  EXPECT_EQ(flag("hit22"), 1);
  EXPECT_EQ(flag("hit9"), 1);
  ASSERT_TRUE(shown("pot2.leaf2"));
  tap("pot2.leaf2");
  EXPECT_TRUE(shown("pot2.leaf2"));
  EXPECT_FALSE(scene().slot("side1")->visible);
  EXPECT_EQ(flag("hit12"), 0);
}

TEST_F(ReturnedToolTest, APlantedTargetRefusesTheToolAndAnotherSlotIsRefusedEverywhere) {
  player.run([&] { scene().showSlot("side2"); });
  go("img4");
  drag("side2", "pot1");
  EXPECT_EQ(flag("hit21"), 0);
  EXPECT_TRUE(scene().slot("side2")->visible);
  drag("side1", "pot1");
  tap("pot1.leaf1");
  drag("side1", "pot1");  // planted already: home, still carried
  EXPECT_TRUE(scene().slot("side1")->visible);
  EXPECT_EQ(flag("hit9"), 0);
}

TEST_F(ReturnedToolTest, ViewsPoseAPlantGrownWithItsChildUntilTappedAndTheMainViewShowsAPicture) {
  plant("img4", "pot1");
  tap("closebtn");
  EXPECT_EQ(clip("pot1").currentFrame(), 6);  // img1's picture, without the child
  EXPECT_EQ(obj("pot1")->find("leaf1"), nullptr);
  tap("click4");
  EXPECT_EQ(clip("pot1").currentFrame(), 6);
  EXPECT_TRUE(shown("pot1.leaf1"));
  tap("pot1.leaf1");
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("pot1").currentFrame(), 6);
  EXPECT_FALSE(shown("pot1.leaf1"));
}

TEST_F(ReturnedToolTest, APlantLeftWhileItGrowsIsGrownOnTheNextEntry) {
  go("img4");
  dragTo("side1", centre("pot1"), false);
  ticks(1);
  ASSERT_TRUE(clip("pot1").isPlaying());
  EXPECT_TRUE(scene().inputOn());  // it grows without the input lock
  tapNow("closebtn");
  settle();
  EXPECT_EQ(view(), "img1");
  tap("click4");
  EXPECT_EQ(clip("pot1").currentFrame(), 6);
  tap("pot1.leaf1");
  EXPECT_TRUE(scene().slot("side1")->visible);
}

TEST(ReturnedToolTables, AToolNeedsASlotTargetsAnAllDoneFlagAndWholeTargets) {
  struct Case {
    const char* name;
    void (*spoil)(ReturnedTool&);
  };
  for (Case c : {Case{"no slot", [](ReturnedTool& t) { t.slot.clear(); }},
                 Case{"no targets", [](ReturnedTool& t) { t.targets.clear(); }},
                 Case{"no all-done flag", [](ReturnedTool& t) { t.allDone.clear(); }},
                 Case{"grown on frame 1", [](ReturnedTool& t) { t.grown = 1; }},
                 Case{"a target without its returned flag", [](ReturnedTool& t) { t.targets[1].returned.clear(); }}}) {
    SCOPED_TRACE(c.name);
    ReturnedTool t = tool();
    c.spoil(t);
    LevelBuilder level = skeleton(1, {4, 5});
    EXPECT_THROW(level.add(t), LevelError);
  }
}

}  // namespace
}  // namespace lb::scene::test
