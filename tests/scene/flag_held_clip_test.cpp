// Flag-held clips on a small fixture: close-up img4 holds a plain clip `box` with the flag-held
// clip `deco` (five frames, held by hit8) inside it, two levels below the scene clip; the prop
// `knob` in img4 sets hit8 while the clip is shown.
#include "fixture.h"
#include "scene/kinds/flag_held_clip.h"
#include "scene/objects.h"

namespace lb::scene::test {
namespace {

FlagHeldClip deco() { return {.name = "deco", .className = "l_163", .flag = "hit8", .last = 5}; }

Level fixture(const FlagHeldClip& c) {
  LevelBuilder level = skeleton(1, {4});
  level.nav("img1", {});
  level.view("img1").hotspots({"click4"});
  ViewBuilder& v = level.view("img4");
  v.add(still("box", "clip", 1, {c.obj()}));
  v.add(still("knob", "prop", 2)).prop({.name = "knob", .flag = "hit8", .posed = true});
  return level.build();
}

struct FlagHeldClipTest : SceneFixture {
  void start(const FlagHeldClip& c, bool flagOn) {
    play(fixture(c));
    if (flagOn) player.run([&] { scene().put("hit8", 1); });
  }
  // Opens img4 and lets one tick run: the view is entered and the clip created.
  void enter() { tapNow("click4"); }
  Clip& held() { return clip("box.deco"); }
  // Ticks until the clip stops, recording every frame it shows.
  std::vector<int> framesShown() {
    std::vector<int> seen{held().currentFrame()};
    for (int i = 0; i < 20 && held().isPlaying(); ++i) {
      player.tick();
      if (held().currentFrame() != seen.back()) seen.push_back(held().currentFrame());
    }
    return seen;
  }
};

TEST_F(FlagHeldClipTest, WithTheFlagSetItHoldsFrameOneOnly) {
  start(deco(), true);
  enter();
  EXPECT_EQ(framesShown(), (std::vector<int>{1}));
  ticks(10);
  EXPECT_EQ(held().currentFrame(), 1);
}

TEST_F(FlagHeldClipTest, WithTheFlagClearItPlaysOnceOnEveryEntryAndRestsOnItsLastFrame) {
  start(deco(), false);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    enter();
    std::vector<int> seen = framesShown();
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5}));  // created on frame 1, played on by the tick
    EXPECT_FALSE(held().isPlaying());
    ticks(5);
    EXPECT_EQ(held().currentFrame(), 5);
    tap("closebtn");
  }
}

TEST_F(FlagHeldClipTest, AFlagSetWhileShownWaitsForTheNextEntry) {
  start(deco(), false);
  enter();
  ASSERT_TRUE(held().isPlaying());
  tapNow("knob");  // sets hit8 while the clip plays, input on all along
  EXPECT_EQ(flag("hit8"), 1);
  settle();
  EXPECT_EQ(held().currentFrame(), 5);
  tap("closebtn");
  enter();
  EXPECT_EQ(framesShown(), (std::vector<int>{1}));
}

TEST_F(FlagHeldClipTest, ThePlainFormNeverLocksInputAndItsViewCanBeLeftWhileItPlays) {
  start(deco(), false);
  enter();
  ASSERT_TRUE(held().isPlaying());
  EXPECT_TRUE(scene().inputOn());
  ticks(2);
  EXPECT_TRUE(scene().inputOn());
  tap("closebtn");
  EXPECT_EQ(view(), "img1");
  EXPECT_TRUE(scene().inputOn());
}

TEST_F(FlagHeldClipTest, TheLockingFormHoldsInputUntilItsLastFrameRunsItsEndSteps) {
  FlagHeldClip intro = deco();
  intro.locks = true;
  intro.end = {set("hit20")};
  start(intro, false);
  enter();
  ticks(2);
  EXPECT_FALSE(scene().inputOn());
  tapNow("closebtn");
  EXPECT_EQ(view(), "img4");
  settle();
  EXPECT_EQ(held().currentFrame(), 5);
  EXPECT_TRUE(scene().inputOn());
  EXPECT_EQ(flag("hit20"), 1);
  // Held by its flag it neither locks nor runs its end steps.
  scene().put("hit20", 0);
  player.run([&] { scene().put("hit8", 1); });
  tap("closebtn");
  enter();
  EXPECT_EQ(framesShown(), (std::vector<int>{1}));
  EXPECT_TRUE(scene().inputOn());
  EXPECT_EQ(flag("hit20"), 0);
}

TEST(FlagHeldClipTables, AClipNeedsANameAFlagAndFramesToPlay) {
  EXPECT_THROW((FlagHeldClip{.name = "d", .last = 5}.obj()), LevelError);
  EXPECT_THROW((FlagHeldClip{.flag = "hit1", .last = 5}.obj()), LevelError);
  EXPECT_THROW((FlagHeldClip{.name = "d", .flag = "hit1", .last = 1}.obj()), LevelError);
  EXPECT_NO_THROW((FlagHeldClip{.name = "d", .flag = "hit1", .last = 5}.obj()));
}

}  // namespace
}  // namespace lb::scene::test
