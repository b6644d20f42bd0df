// Show clips on a small fixture: close-up img4 holds two show clips ani1 and ani2 with the
// condition hit11 and hit12, started by the drops of side1 and side2 on `teeth`; their lists show
// `sym` and hide `cover`. Main view img1 draws sym and cover too and redraws them from the flags.
#include "fixture.h"
#include "scene/kinds/show_clip.h"

namespace lb::scene::test {
namespace {

// With the default condition both flags must be set before the lists apply; an empty condition
// applies them at every end.
ShowClip shower(std::string name, ShowClip::Lock lock = ShowClip::Lock::Standard,
                std::vector<std::string> condition = {"hit11", "hit12"}) {
  return {.name = std::move(name), .className = "POTJGFXJCFHJ_187", .last = 15, .lock = lock, .shows = {"sym"},
          .hides = {"cover"}, .condition = std::move(condition)};
}

Obj plain(const char* name, const char* role, bool visible = true) {
  Obj o;
  o.name = name;
  o.role = role;
  o.visible = visible;
  return o;
}

Level fixture(const ShowClip& a, const ShowClip& b) {
  LevelBuilder level = skeleton(1, {4});
  level.nav("img1", {});
  for (const char* view : {"img1", "img4"}) {
    ViewBuilder& v = level.view(view);
    v.add(plain("cover", "prop"));
    v.add(plain("sym", "prop", false));
    // One set of redraw steps serves both clips, because shower() gives each the same lists.
    v.steps(a.redraw());
  }
  level.view("img1").hotspots({"click4"});
  ViewBuilder& v = level.view("img4");
  v.add(plain("teeth", "target"));
  v.add(a.obj());
  v.add(b.obj());
  // The flag is set after the clip starts, yet it counts for that clip, since the condition is
  // read when the clip ends. So the second of the two drops finds both flags set.
  level.drop({.view = "img4", .target = "teeth", .slots = {"side1"}, .effect = {play(a.name, 2), set("hit11"), hideSlot()}});
  level.drop({.view = "img4", .target = "teeth", .slots = {"side2"}, .effect = {play(b.name, 2), set("hit12"), hideSlot()}});
  return level.build();
}

struct ShowClipTest : SceneFixture {
  void start(const ShowClip& a, const ShowClip& b) {
    play(fixture(a, b));
    player.run([&] {
      scene().showSlot("side1");
      scene().showSlot("side2");
    });
    tap("click4");
  }
};

TEST_F(ShowClipTest, OnlyTheClipThatEndsAfterTheLastFlagAppliesItsLists) {
  start(shower("ani1"), shower("ani2"));
  // Only hit11 is set when ani1 ends, so the picture stays as it was.
  drag("side1", "teeth");
  EXPECT_EQ(clip("ani1").currentFrame(), 15);
  EXPECT_FALSE(visible("sym"));
  EXPECT_TRUE(visible("cover"));

  // The false leaves the clip running after the drop, so the states before its last frame can be
  // checked ahead of settle().
  dragTo("side2", centre("teeth"), false);
  EXPECT_FALSE(scene().inputOn());
  EXPECT_FALSE(visible("sym"));  // not before the last frame
  settle();
  EXPECT_EQ(clip("ani2").currentFrame(), 15);
  EXPECT_TRUE(scene().inputOn());
  EXPECT_TRUE(visible("sym"));
  EXPECT_FALSE(visible("cover"));
}

TEST_F(ShowClipTest, AClipThatEndsBeforeTheConditionHoldsChangesNothingLater) {
  start(shower("ani1"), shower("ani2"));
  drag("side1", "teeth");
  // Sets the missing flag without starting ani2: the condition now holds, but no clip ends to act
  // on it.
  player.run([&] { scene().put("hit12", 1); });
  settle();
  EXPECT_FALSE(visible("sym"));  // nothing retries
}

TEST_F(ShowClipTest, ViewsRedrawThePictureFromTheFlagsWithTheClipsAtRest) {
  start(shower("ani1"), shower("ani2"));
  drag("side1", "teeth");
  tap("closebtn");
  EXPECT_FALSE(visible("sym"));
  EXPECT_TRUE(visible("cover"));
  tap("click4");
  drag("side2", "teeth");
  tap("closebtn");
  EXPECT_TRUE(visible("sym"));
  EXPECT_FALSE(visible("cover"));
  tap("click4");
  EXPECT_TRUE(visible("sym"));
  EXPECT_FALSE(visible("cover"));
  // Both clips had run to frame 15; entering the view puts them back at 1, so the picture comes
  // from the flags and not from the clips.
  EXPECT_EQ(clip("ani1").currentFrame(), 1);
  EXPECT_EQ(clip("ani2").currentFrame(), 1);
}

TEST_F(ShowClipTest, AnEmptyConditionAppliesTheListsEveryTime) {
  start(shower("ani1", ShowClip::Lock::Standard, {}), shower("ani2"));
  drag("side1", "teeth");
  EXPECT_TRUE(visible("sym"));
  EXPECT_FALSE(visible("cover"));
  // Hides sym by hand and replays the clip, to show that a second end applies the lists again.
  player.run([&] {
    if (auto* s = scene().object("sym")) s->visible = false;
    clip("ani1").gotoAndPlay(2);
  });
  settle();
  EXPECT_TRUE(visible("sym"));
}

TEST_F(ShowClipTest, EachLockFormTurnsInputOffOnItsOwnFrames) {
  struct Case {
    const char* name;
    ShowClip::Lock lock;
    // Last frame with input off. With the clip ending at 15, Standard gives input back on 15
    // itself and LateStop one frame earlier, on 14.
    int lastOff;  // 0: never off
  };
  for (Case c : {Case{"standard", ShowClip::Lock::Standard, 14}, Case{"late stop", ShowClip::Lock::LateStop, 13},
                 Case{"none", ShowClip::Lock::None, 0}}) {
    SCOPED_TRACE(c.name);
    if (root && root->parent()) root->parent()->removeChild(root.get());
    root.reset();
    // The empty condition lets sym appear at the end although no drop sets a flag here.
    start(shower("ani1", c.lock, {}), shower("ani2"));
    player.run([&] { clip("ani1").gotoAndPlay(2); });
    // One tick moves the clip one frame, so f and the clip go in step from 2 to 14 and the last
    // tick lands on 15. The ASSERT ends the test if they part, as every later input check would
    // look at the wrong frame.
    for (int f = 2; f < 15; ++f) {
      ASSERT_EQ(clip("ani1").currentFrame(), f);
      EXPECT_EQ(scene().inputOn(), !(c.lastOff && f <= c.lastOff)) << "frame " << f;
      player.tick();
    }
    EXPECT_EQ(clip("ani1").currentFrame(), 15);
    EXPECT_TRUE(scene().inputOn());
    EXPECT_TRUE(visible("sym"));
    player.tick();
    EXPECT_EQ(clip("ani1").currentFrame(), 15);  // it rests there
  }
}

TEST_F(ShowClipTest, AClipWithNoFrameToAnimateIsRefused) {
  ShowClip late = shower("ani1", ShowClip::Lock::LateStop);
  // The drops start a clip at frame 2, so a last frame of 2 leaves nothing to run.
  late.last = 2;
  EXPECT_THROW(late.obj(), LevelError);
  EXPECT_THROW(ShowClip{}.obj(), LevelError);
}

}  // namespace
}  // namespace lb::scene::test
