// View-jump clips on a small fixture: a door in close-up img4 of main view img1, started by a drop
// that sets hit10; its last frame sends the scene to main view img2, whose set-up reads hit10.
#include "fixture.h"
#include "scene/kinds/view_jump_clip.h"
#include "scene/objects.h"

namespace lb::scene::test {
namespace {

Level jumping(Form form) {
  LevelBuilder b = skeleton(2, {4});
  b.nav("img1", {{"downbtn", "img2"}});
  b.nav("img2", {{"downbtn", "img1"}});
  b.view("img1").hotspots({"click4"});
  b.view("img4").add(ViewJumpClip{.name = "door", .className = "Door_1", .last = 8, .form = form, .to = "img2"}.obj());
  b.view("img2").add(still("lamp", "prop", 2)).step(poseIf("lamp", {"hit10"}, 2));
  b.drop({.view = "img4", .target = "door", .slots = {"side1"}, .effect = {play("door", 2), hideSlot(), set("hit10")}});
  return b.build();
}

struct ViewJumpTest : SceneFixture {
  // Drops the slot and records the view and input on each tick until the door has jumped.
  std::vector<std::pair<std::string, bool>> run(Form form) {
    play(jumping(form));
    tap("click4");
    player.run([&] { scene().showSlot("side1"); });
    dragTo("side1", centre("door"), false);
    std::vector<std::pair<std::string, bool>> out;
    for (int i = 0; i < 12; ++i) {
      out.emplace_back(view(), scene().inputOn());
      player.tick();
    }
    return out;
  }
};

TEST_F(ViewJumpTest, TheLastFrameGoesToTheTargetViewWhoseSetUpReadsTheFlag) {
  auto seen = run(Form::Standard);
  for (auto& [v, on] : seen) {
    if (v == "img4") {
      EXPECT_FALSE(on);
    }
  }
  EXPECT_EQ(view(), "img2");
  EXPECT_TRUE(scene().inputOn());
  EXPECT_EQ(clip("lamp").currentFrame(), 2);
  EXPECT_EQ(flag("hit2"), 1);
}

TEST_F(ViewJumpTest, LockedToTheEndLeavesInputOffForTheNextClip) {
  run(Form::LockNoUnlock);
  EXPECT_EQ(view(), "img2");
  EXPECT_FALSE(scene().inputOn());
}

TEST_F(ViewJumpTest, LockFreeTakesInputThroughout) {
  auto seen = run(Form::LockFree);
  for (auto& [v, on] : seen) EXPECT_TRUE(on) << v;
  EXPECT_EQ(view(), "img2");
}

// The target view's set-up starts a clip that locks input on its frame 2, then poses an opened
// box on its rest frame, which unlocks: the lock holds from the jump until the started clip's
// last frame, whatever ran before the view change or after the start in the same set-up.
TEST_F(ViewJumpTest, AClipThatTheTargetViewStartsKeepsItsLock) {
  LevelBuilder b = skeleton(2, {4});
  b.nav("img1", {{"downbtn", "img2"}});
  b.nav("img2", {{"downbtn", "img1"}});
  b.view("img1").hotspots({"click4"});
  b.view("img4").add(ViewJumpClip{.name = "door", .className = "Door_1", .last = 8, .to = "img2"}.obj());
  ViewBuilder& img2 = b.view("img2");
  img2.add(oneShot("gate", "Gate_1", 10)).add(oneShot("box", "Box_1", 5));
  img2.step(when({{"hit10", 1}}, {scene::play("gate", 2)})).step(poseIf("box", {"hit11"}, 5));
  b.drop({.view = "img4",
          .target = "door",
          .slots = {"side1"},
          .effect = {scene::play("door", 2), hideSlot(), set("hit10"), set("hit11")}});
  play(b.build());
  tap("click4");
  player.run([&] { scene().showSlot("side1"); });
  dragTo("side1", centre("door"), false);
  for (int i = 0; i < 20 && view() != "img2"; ++i) player.tick();
  ASSERT_EQ(view(), "img2");
  EXPECT_EQ(clip("box").currentFrame(), 5);
  for (int i = 0; i < 20 && clip("gate").currentFrame() < 10; ++i) {
    EXPECT_FALSE(scene().inputOn()) << "gate frame " << clip("gate").currentFrame();
    tapNow("downbtn");  // refused while the gate plays
    ASSERT_EQ(view(), "img2");
  }
  EXPECT_EQ(clip("gate").currentFrame(), 10);
  EXPECT_TRUE(scene().inputOn());
  // Posed on entry, nothing plays: the same redraw leaves input on.
  go("img1");
  go("img2");
  EXPECT_TRUE(scene().inputOn());
}

TEST(ViewJumpTables, ErrorsAreNamed) {
  EXPECT_THROW((ViewJumpClip{.name = "door", .last = 8, .to = ""}.obj()), LevelError);
  EXPECT_THROW((ViewJumpClip{.name = "door", .last = 2, .to = "img2"}.obj()), LevelError);
  EXPECT_THROW((ViewJumpClip{.name = "door", .last = 8, .form = Form::TwoStage, .to = "img2"}.obj()), LevelError);
}

}  // namespace
}  // namespace lb::scene::test
