// The small-clip skeleton and its patterns: the one input lock, reveal clips and item holders,
// two-stage and late-stop forms, flag clips, miniatures, and clips that never lock.
#include "fixture.h"
#include "scene/objects.h"

namespace lb::scene::test {
namespace {

LevelBuilder clipsLevel() {
  LevelBuilder b = skeleton(2, {4, 5, 6, 7}, 40, SoundSet::Full);
  b.flags(40, 40);
  b.nav("img1", {{"rightbtn", "img2"}});
  b.nav("img2", {{"leftbtn", "img1"}});
  ViewBuilder& main = b.view("img1");
  main.hotspots({"click4", "click5", "click6"});
  main.add(miniature("click7", "click7_46", 10, {"itm6"}));
  main.hotspot({.name = "click7"});
  main.step(poseIf("click7", {"hit17"}, 10));
  main.step(hideIf("click7.itm6", {"itmtaken6"}));
  // A flag clip: plays once on the first showing after its obstacle is solved, then posed open.
  main.add(flagClip("click13", "GATENGJFXCHJCGH_44", 25, "hit16"));
  main.step(when({{"hit15"}, {"hit16", 0}}, {play("click13", 2)}));
  main.step(poseIf("click13", {"hit16"}, 25));

  ViewBuilder& four = b.view("img4");
  four.add(reveal("plant1", "XCKFHGJKHFXKFXK_148", 10, {"itm1"}));
  four.prop({.name = "plant1", .flag = "hit4", .rest = 10});
  four.add(oneShot("door", "door_1", 20));
  four.prop({.name = "door", .flag = "hit5", .rest = 20});
  // A prize that stands hidden until the knob's tap offers it.
  Obj prize;
  prize.name = "itm40";
  prize.role = "item";
  prize.visible = false;
  four.add(prize).add(still("knob", "prop", 2));
  four.prop({.name = "knob", .flag = "hit31", .posed = true, .effect = {offer({"itm40"})}});

  ViewBuilder& five = b.view("img5");
  five.add(reveal("wood1", "kghkcghkghkgch_149", 16, {"itm3"}, Form::TwoStage));
  five.add(itemHolder("door7", "KHFJKXFHJK_89", {"itm16"}));
  five.prop({.name = "door7", .flag = "hit24", .posed = true});
  five.add(oneShot("late", "late_1", 8, Form::LateStop));
  five.prop({.name = "late", .flag = "hit6", .rest = 8});
  five.step(when({{"hit8"}}, {pose("wood1", 16)}, {poseIf("wood1", {"hit7"}, 2)}));

  ViewBuilder& seven = b.view("img7");
  seven.add(smallClip("auto", "auto_1", 6, Form::Standard, true));
  // A decoration that loops for ever until the view finds hit30 set.
  seven.add(smallClip("spin", "spin_1", 4, Form::LockFree, true, false));
  seven.step(when(all({"hit30"}), {halt("spin")}));

  ViewBuilder& six = b.view("img6");
  six.add(reveal("pipe", "KCHGKJXFHKHGC_114", 27, {"itm32"}, Form::TwoStageNoLock));
  six.prop({.name = "pipe", .flag = "hit9", .rest = 27});
  // Two stages, each started by the scene: 2 to 10, then 11 to 20, which offers itm20.
  Obj bottle = reveal("bottle", "bottle_1", 20, {"itm20"});
  six.add(stageBreak(bottle, 10));
  return b;
}

using Clips = SceneFixture;

TEST_F(Clips, ARevealClipArmsItsItemOnlyAtItsLastFrameAndAgainWhenPosedThere) {
  play(clipsLevel().build());
  tap("click4");
  tap("plant1");
  EXPECT_EQ(clip("plant1").currentFrame(), 10);
  EXPECT_TRUE(scene().inputOn());
  EXPECT_EQ(flag("hit4"), 1);

  // Re-posed on re-entry: the item is offered again until taken.
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("plant1").currentFrame(), 10);
  ASSERT_TRUE(visible("plant1.itm1"));
  tap("plant1.itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_TRUE(visible("side1"));
  tap("closebtn");
  tap("click4");
  EXPECT_FALSE(visible("plant1.itm1"));
}

TEST_F(Clips, AnItemInsideARevealClipCannotBeTakenBeforeTheLastFrame) {
  play(clipsLevel().build());
  tap("click4");
  Point c = centre("plant1");
  player.press(c.x, c.y);
  player.release(c.x, c.y);
  player.tick();
  EXPECT_EQ(scene().find("plant1.itm1"), nullptr);  // the item comes out at frame 10
  for (int i = 0; i < 3; ++i) tapNow("plant1");
  settle();
  EXPECT_EQ(flag("itmtaken1"), 0);
}

TEST_F(Clips, TheInputLockIsOneSwitchAndTheFirstUnlockFreesIt) {
  play(clipsLevel().build());
  tap("click4");
  tapNow("door");  // 20 frames
  ticks(3);
  tapNow("plant1");  // ignored: input is off
  EXPECT_EQ(flag("hit4"), 0);
  EXPECT_FALSE(scene().inputOn());

  // Two locking clips at once: the first unlock turns input on for both.
  scene().put("hit4", 1);
  player.run([&] { clip("plant1").gotoAndPlay(2); });
  ticks(8);  // plant1 reaches frame 10 first
  EXPECT_EQ(clip("plant1").currentFrame(), 10);
  EXPECT_TRUE(clip("door").isPlaying());
  EXPECT_TRUE(scene().inputOn());
}

TEST_F(Clips, PosingAClipAtItsLastFrameTurnsInputOn) {
  play(clipsLevel().build());
  tap("click4");
  tapNow("door");
  EXPECT_FALSE(scene().inputOn());
  player.run([&] { clip("plant1").gotoAndStop(10); });
  EXPECT_TRUE(scene().inputOn());
}

TEST_F(Clips, WhileLockedNoControlOfTheSceneTakesInput) {
  play(clipsLevel().build());
  scene().showSlot("side2");
  tap("click4");
  tapNow("door");
  Point home = centre("side2");
  std::size_t calls = sound.calls().size();
  for (const char* control : {"closebtn", "mute", "pausebtn", "plant1"}) tapNow(control);
  dragTo("side2", centre("plant1"), false);
  EXPECT_EQ(view(), "img4");
  EXPECT_EQ(flag("soundStatus"), 1);
  EXPECT_FALSE(visible("pausemc"));
  EXPECT_EQ(sound.calls().size(), calls);
  EXPECT_EQ(centre("side2").x, home.x);
  settle();
  tap("closebtn");
  EXPECT_EQ(view(), "img1");
}

TEST_F(Clips, TwoStageAndLateStopForms) {
  play(clipsLevel().build());
  tap("click5");
  player.run([&] { clip("wood1").gotoAndStop(2); });  // first stage: rests, no lock
  EXPECT_TRUE(scene().inputOn());
  player.run([&] { clip("wood1").gotoAndPlay(3); });
  EXPECT_FALSE(scene().inputOn());
  settle();
  EXPECT_TRUE(scene().inputOn());
  EXPECT_TRUE(visible("wood1.itm3"));

  tapNow("late");  // 8 frames: unlocks on 7, rests on 8 (the tap's own tick goes on to frame 3)
  ticks(3);
  EXPECT_EQ(clip("late").currentFrame(), 6);
  EXPECT_FALSE(scene().inputOn());
  ticks(1);
  EXPECT_EQ(clip("late").currentFrame(), 7);
  EXPECT_TRUE(scene().inputOn());
  EXPECT_TRUE(clip("late").isPlaying());
  settle();
  EXPECT_EQ(clip("late").currentFrame(), 8);
}

TEST_F(Clips, AnItemHolderPosedAtFrameTwoArmsItsItemWithoutLocking) {
  play(clipsLevel().build());
  tap("click5");
  tap("door7");
  EXPECT_EQ(clip("door7").currentFrame(), 2);
  tap("door7.itm16");
  EXPECT_EQ(flag("itmtaken16"), 1);
}

TEST_F(Clips, LeavingAViewWhileALockFreeClipPlaysLosesNothing) {
  play(clipsLevel().build());
  tap("click6");
  tap("pipe");
  ASSERT_EQ(flag("hit9"), 1);
  // pipe has no lock: the close button works at once, mid-animation.
  tapNow("closebtn");
  settle();
  EXPECT_EQ(view(), "img1");
  tap("click6");
  EXPECT_EQ(clip("pipe").currentFrame(), 27);
  tap("pipe.itm32");
  EXPECT_EQ(flag("itmtaken32"), 1);
}

TEST_F(Clips, AFlagClipPlaysOnceThenIsPosedAtItsLastFrame) {
  play(clipsLevel().build());
  scene().put("hit15", 1);
  tap("click4");
  tap("closebtn");
  EXPECT_EQ(clip("click13").currentFrame(), 25);
  EXPECT_EQ(flag("hit16"), 1);
  tap("rightbtn");
  tap("leftbtn");
  EXPECT_EQ(clip("click13").currentFrame(), 25);
  EXPECT_FALSE(clip("click13").isPlaying());
  EXPECT_EQ(flag("hit16"), 1);
}

TEST_F(Clips, AMiniatureNeverOffersItsItemCopy) {
  play(clipsLevel().build());
  scene().put("hit17", 1);
  tap("rightbtn");
  tap("leftbtn");
  EXPECT_EQ(clip("click7").currentFrame(), 10);
  ASSERT_TRUE(visible("click7.itm6"));
  tap("click7.itm6");  // the tap reaches the miniature: its close-up opens
  EXPECT_EQ(view(), "img7");
  EXPECT_EQ(flag("itmtaken6"), 0);
  scene().put("itmtaken6", 1);
  tap("closebtn");
  EXPECT_FALSE(visible("click7.itm6"));
}

TEST_F(Clips, AOneShotPropTappedTwicePlaysOnce) {
  play(clipsLevel().build());
  tap("click4");
  tap("door");
  int frames = 0;
  tapNow("door");
  while (clip("door").isPlaying() && frames < 100) {
    player.tick();
    ++frames;
  }
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(clip("door").currentFrame(), 20);
}

TEST_F(Clips, AClipThatPlaysAtOnceRunsWhenItsViewShowsIt) {
  play(clipsLevel().build());
  scene().put("hit17", 1);
  tap("click7");  // the miniature's hotspot opens img7, whose clip runs at once
  EXPECT_EQ(clip("auto").currentFrame(), 6);
  EXPECT_TRUE(scene().inputOn());
}

TEST_F(Clips, AnOfferShowsAHiddenItemAndArmsItsPickUp) {
  play(clipsLevel().build());
  tap("click4");
  EXPECT_FALSE(visible("itm40"));
  tap("knob");
  ASSERT_TRUE(visible("itm40"));
  tap("itm40");
  EXPECT_EQ(flag("itmtaken40"), 1);
  EXPECT_TRUE(visible("side40"));
}

TEST_F(Clips, AStageBreakGivesInputBackBetweenTwoLockedStages) {
  play(clipsLevel().build());
  tap("click6");
  for (auto [from, rest] : {std::pair{2, 10}, {11, 20}}) {
    SCOPED_TRACE(from);
    player.run([&] { clip("bottle").gotoAndPlay(from); });
    EXPECT_FALSE(scene().inputOn());
    settle();
    EXPECT_EQ(clip("bottle").currentFrame(), rest);
    EXPECT_TRUE(scene().inputOn());
  }
  tap("bottle.itm20");
  EXPECT_EQ(flag("itmtaken20"), 1);
}

TEST_F(Clips, HaltStopsALoopingClipWhereItStands) {
  play(clipsLevel().build());
  scene().put("hit17", 1);
  tap("click7");
  ticks(9);  // round its four frames twice and more: it never rests by itself
  EXPECT_TRUE(clip("spin").isPlaying());
  tap("closebtn");
  scene().put("hit30", 1);
  tap("click7");
  EXPECT_FALSE(clip("spin").isPlaying());
  int frame = clip("spin").currentFrame();
  ticks(5);
  EXPECT_EQ(clip("spin").currentFrame(), frame);
}

}  // namespace
}  // namespace lb::scene::test
