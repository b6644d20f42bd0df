// Gate clips on a small fixture: a gate in close-up img4, opened by a drop set of two parts and
// drawn again in main view img1, which poses it open from the part flags. The gate's hotspot
// click2 leads to main view img2, which nothing else reaches.
#include <vector>

#include "fixture.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/gate_clip.h"

namespace lb::scene::test {
namespace {

Obj part(const char* name) {
  Obj o;
  o.name = name;
  o.role = "clip";
  o.frames = 2;
  return o;
}

// The forms of the pattern.
struct GateForm {
  bool locks = true, lateStop = false, twoStage = false;
};
constexpr GateForm kStandard{}, kLockFree{.locks = false}, kLateStop{.lateStop = true}, kTwoStage{.twoStage = true},
    kTwoStageLateStop{.lateStop = true, .twoStage = true};

// An empty `flag` gives a gate that sets no flag when it opens. The parts flow1 and flow2 are
// children of the gate with two frames: 1 before the part is placed, 2 after.
GateClip gate(GateForm form = kStandard, std::string flag = "hit10") {
  return {.name = "gate1", .className = "Timeline_43", .last = 15, .locks = form.locks, .lateStop = form.lateStop,
          .twoStage = form.twoStage, .flag = std::move(flag), .startFlag = "", .hotspot = "click2", .to = "img2",
          .parts = {part("flow1"), part("flow2")}};
}

Level gated(const GateClip& g) {
  LevelBuilder b = skeleton(2, {4, 5});
  b.nav("img1", {});
  b.nav("img2", {{"downbtn", "img1"}});
  ViewBuilder& main = b.view("img1");
  main.hotspots({"click4"});
  // The gate goes into both views under one instance name, so a path such as gate1.flow1 means the
  // copy in the view on display.
  main.add(g.obj());
  // img1 runs no opening of its own. On entry it poses each part from that part's flag, and the
  // gate open if hit11 and hit12 are both set. With hit11 alone, flow1 shows frame 2 and the gate
  // stays on 1.
  main.step(poseIf("gate1.flow1", {"hit11"}, 2));
  main.step(poseIf("gate1.flow2", {"hit12"}, 2));
  main.step(g.poseOpen(all({"hit11", "hit12"})));
  b.view("img4").add(g.obj());
  DropSet parts;
  parts.view = "img4";
  parts.target = "gate1";
  parts.pieces = {{.slot = "side1", .flag = "hit11", .mark = {pose("gate1.flow1", 2)}},
                  {.slot = "side2", .flag = "hit12", .mark = {pose("gate1.flow2", 2)}}};
  // Runs when the second part goes in, whichever of the two that is, and starts the opening on
  // frame 2.
  parts.joint = {play("gate1", 2)};
  parts.redraw = {poseIf("gate1.flow1", {"hit11"}, 2), poseIf("gate1.flow2", {"hit12"}, 2)};
  b.add(parts);
  return b.build();
}

struct GateTest : SceneFixture {
  // Plays a level afresh, taking the one before off the stage.
  void replay(Level level) {
    if (root && root->parent()) root->parent()->removeChild(root.get());
    root.reset();
    play(std::move(level));
  }
  // Uses find(), which gives null for a missing object, where obj() would throw: the tests need to
  // see that a shut gate has no hotspot.
  DisplayObject* hotspot() { return scene().find("gate1.click2"); }
  void carry() {
    player.run([&] {
      scene().showSlot("side1");
      scene().showSlot("side2");
    });
  }
  // Plays the gate from `from` and records, frame by frame, whether the scene takes input.
  std::vector<bool> inputByFrame(int from, int last) {
    player.run([&] { clip("gate1").gotoAndPlay(from); });
    // Indexed by frame number, so last = 15 takes 16 entries; index 0 and the frames before `from`
    // keep the default true. Frame `from` is recorded ahead of the loop, which looks only after a
    // tick. The loop has no tick limit, so the gate has to play through to `last`.
    std::vector<bool> on(static_cast<std::size_t>(last + 1), true);
    on[static_cast<std::size_t>(from)] = scene().inputOn();
    while (clip("gate1").currentFrame() < last) {
      player.tick();
      on[static_cast<std::size_t>(clip("gate1").currentFrame())] = scene().inputOn();
    }
    return on;
  }
};

TEST_F(GateTest, TheLastPartStartsTheOpeningWithInputOffUntilTheOpenFrame) {
  play(gated(gate()));
  carry();
  go("img4");
  drag("side2", "gate1");
  EXPECT_EQ(clip("gate1.flow2").currentFrame(), 2);
  EXPECT_EQ(clip("gate1").currentFrame(), 1);
  EXPECT_EQ(hotspot(), nullptr);  // a shut gate has no way through

  dragTo("side1", centre("gate1"), false);
  EXPECT_FALSE(scene().inputOn());
  // Checks the frames before 14 and leaves the gate there; settle() then takes it to 15, where the
  // flag is set, input returns and the hotspot appears.
  while (clip("gate1").currentFrame() < 14) {
    EXPECT_FALSE(scene().inputOn()) << "frame " << clip("gate1").currentFrame();
    EXPECT_EQ(flag("hit10"), 0);
    player.tick();
  }
  settle();
  EXPECT_EQ(clip("gate1").currentFrame(), 15);
  EXPECT_TRUE(scene().inputOn());
  EXPECT_EQ(flag("hit10"), 1);
  ASSERT_NE(hotspot(), nullptr);
  EXPECT_TRUE(hotspot()->buttonMode);
  tap("gate1.click2");
  EXPECT_EQ(view(), "img2");
}

TEST_F(GateTest, AViewThatFindsTheGateOpenPosesItWithoutAnimationOrLock) {
  play(gated(gate()));
  carry();
  go("img4");
  drag("side1", "gate1");
  drag("side2", "gate1");
  tap("gate1.click2");
  // Main view img1 poses the gate open on entry: the hotspot is live at once, every time.
  for (int visit = 0; visit < 2; ++visit) {
    tap("downbtn");
    ASSERT_EQ(view(), "img1");
    EXPECT_EQ(clip("gate1").currentFrame(), 15);
    EXPECT_FALSE(clip("gate1").isPlaying());
    EXPECT_TRUE(scene().inputOn());
    EXPECT_EQ(clip("gate1.flow1").currentFrame(), 2);
    tap("gate1.click2");
    EXPECT_EQ(view(), "img2");
  }
}

TEST_F(GateTest, WithOnePartPlacedTheMainViewShowsTheGateShut) {
  play(gated(gate()));
  carry();
  go("img4");
  drag("side1", "gate1");
  tap("closebtn");
  EXPECT_EQ(view(), "img1");
  EXPECT_EQ(clip("gate1").currentFrame(), 1);
  EXPECT_EQ(clip("gate1.flow1").currentFrame(), 2);
  EXPECT_EQ(clip("gate1.flow2").currentFrame(), 1);
  EXPECT_EQ(hotspot(), nullptr);
}

TEST_F(GateTest, EachFormTurnsInputOffOnItsOwnFrames) {
  struct Case {
    const char* name;
    GateForm form;
    int from;
    int firstOff, lastOff;  // 0, 0: input never off
  };
  // The two-stage cases start on 3 because frame 2 is a stage the gate can rest on with input on.
  // A late stop gives input back one frame sooner, so its last frame off is 13 instead of 14.
  for (Case c : {Case{"standard", kStandard, 2, 2, 14}, Case{"lock-free", kLockFree, 2, 0, 0},
                 Case{"late stop", kLateStop, 2, 2, 13}, Case{"two-stage", kTwoStage, 3, 3, 14},
                 Case{"two-stage with late stop", kTwoStageLateStop, 3, 3, 13}}) {
    SCOPED_TRACE(c.name);
    replay(gated(gate(c.form)));
    go("img4");
    std::vector<bool> on = inputByFrame(c.from, 15);
    // For the late stop, frame 13 is expected off, 14 and 15 on. A firstOff of 0 expects input on
    // throughout.
    for (int f = c.from; f <= 15; ++f)
      EXPECT_EQ(on[static_cast<std::size_t>(f)], !(c.firstOff && f >= c.firstOff && f <= c.lastOff)) << "frame " << f;
    EXPECT_EQ(flag("hit10"), 1);
    tap("gate1.click2");
    EXPECT_EQ(view(), "img2");
  }
}

TEST_F(GateTest, TheTwoStageGateRestsOnItsFirstStageWhereItsStartFlagIsSet) {
  GateClip g = gate(kTwoStageLateStop);
  g.startFlag = "hit13";
  play(gated(g));
  go("img4");
  player.run([&] { clip("gate1").gotoAndStop(2); });
  settle();
  EXPECT_EQ(clip("gate1").currentFrame(), 2);
  EXPECT_EQ(flag("hit13"), 1);
  EXPECT_TRUE(scene().inputOn());
  EXPECT_EQ(hotspot(), nullptr);
}

TEST_F(GateTest, TheSwitchFormOpensOnFrameTwo) {
  // A gate that opens on frame 2 has no animation to hold input for, so this form goes with the
  // lock off; the locking form with last = 2 is refused in the table at the end.
  GateClip g = gate(kLockFree, "");
  g.last = 2;
  play(gated(g));
  go("img4");
  player.run([&] { clip("gate1").gotoAndStop(2); });
  EXPECT_TRUE(scene().inputOn());
  tap("gate1.click2");
  EXPECT_EQ(view(), "img2");
}

TEST_F(GateTest, AGateWithoutAFlagSetsNoneAndOneWithAStartFlagSetsItOnItsFirstAnimationFrame) {
  GateClip g = gate(kStandard, "");
  g.startFlag = "hit13";
  play(gated(g));
  go("img4");
  player.run([&] { clip("gate1").gotoAndPlay(2); });
  // Read before a tick has passed: entering frame 2 is enough to set the start flag.
  EXPECT_EQ(flag("hit13"), 1);
  settle();
  EXPECT_EQ(clip("gate1").currentFrame(), 15);
  // The gate is played directly, without drops, so the part flags hit11 and hit12 stay clear too
  // and hit13 is the one exception.
  for (int k = 2; k <= 30; ++k) {
    if (k == 13) continue;
    EXPECT_EQ(flag("hit" + std::to_string(k)), 0) << "hit" << k;
  }
  tap("gate1.click2");
  EXPECT_EQ(view(), "img2");
}

// A gate the scene opens with a tap on the clip itself: a tap on the open gate's hotspot reaches
// the clip's handler too, which does nothing once its flag is set.
TEST_F(GateTest, TheHotspotTapAlsoReachesTheClipsOwnHandlerWhichDoesNothing) {
  LevelBuilder b = skeleton(2, {4});
  b.nav("img1", {});
  b.nav("img2", {{"downbtn", "img1"}});
  GateClip g = gate(kStandard, "");
  g.parts.clear();
  b.view("img1").add(g.obj());
  // The prop does here what the drop set does in the other tests: a tap on the gate sets hit13 and
  // runs it to frame 15. Entering img1 again with hit13 set finds the gate resting there.
  b.view("img1").prop({.name = "gate1", .flag = "hit13", .rest = 15});
  play(b.build());
  tap("gate1");
  EXPECT_EQ(flag("hit13"), 1);
  EXPECT_EQ(clip("gate1").currentFrame(), 15);
  tap("gate1.click2");
  EXPECT_EQ(view(), "img2");
  tap("downbtn");
  EXPECT_EQ(clip("gate1").currentFrame(), 15);
  EXPECT_FALSE(clip("gate1").isPlaying());
}

TEST(GateClipParameters, FaultsAreNamed) {
  struct Case {
    const char* fault;
    GateClip gate;
  };
  // The earliest opening frame depends on the form: 2 is too early with the lock or with two
  // stages, and 3 is too early for two stages with a late stop.
  for (const Case& c : {Case{"no instance name", {.name = ""}},
                        Case{"too early", {.name = "gate1", .last = 2}},
                        Case{"too early", {.name = "gate1", .last = 3, .lateStop = true, .twoStage = true}},
                        Case{"too early", {.name = "gate1", .last = 2, .locks = false, .twoStage = true}},
                        Case{"a late stop needs the input lock", {.name = "gate1", .locks = false, .lateStop = true}},
                        Case{"needs a name and a view", {.name = "gate1", .to = ""}}}) {
    SCOPED_TRACE(c.fault);
    try {
      (void)c.gate.obj();
      ADD_FAILURE() << "accepted";
    } catch (const LevelError& e) {
      // The message has to name the expected fault, so a gate refused for some other reason fails
      // its case.
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace lb::scene::test
