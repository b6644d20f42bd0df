// Trigger clips on a small fixture: filled by a drop (interchangeable sockets that pose it on its
// waiting frame), played once by a tap on its part with input off from frame 3, its item offered
// on the last frame, the pose on re-entry from the two flags, pictures in a main view, and the
// stepped form.
#include "fixture.h"
#include "scene/kinds/sockets.h"
#include "scene/kinds/trigger_clip.h"

namespace lb::scene::test {
namespace {

TriggerClip face(std::string name, std::string view, std::string part, std::string filled, std::string played,
                 std::string item) {
  return {.name = std::move(name), .view = std::move(view), .copies = {"img1"}, .part = std::move(part),
          .filled = std::move(filled), .played = std::move(played), .items = {std::move(item)}};
}

// Close-ups img5 and img6 each hold a face that either of side1 and side2 fills; main view img1
// shows pictures of both.
Level faces() {
  LevelBuilder b = skeleton(1, {5, 6, 7});
  b.add(face("face01", "img5", "tri1", "hit11", "hit12", "itm3"));
  b.add(face("face02", "img6", "tri2", "hit13", "hit14", "itm4"));
  Sockets s;
  s.slots = {"side1", "side2"};
  s.sockets = {{.view = "img5", .target = "face01", .filled = "hit11"},
               {.view = "img6", .target = "face02", .filled = "hit13"}};
  s.fill = Sockets::Fill::Step;
  s.triggers = true;
  b.add(s);
  return b.build();
}

struct TriggerClipTest : SceneFixture {
  void carry(std::initializer_list<const char*> slots) {
    player.run([&] {
      for (const char* s : slots) scene().showSlot(s);
    });
  }
  void fill(const char* slot, const char* view, const char* clipName) {
    go(view);
    drag(slot, clipName);
  }
};

TEST_F(TriggerClipTest, AFilledClipWaitsOnFrameTwoAlsoAfterTheViewIsLeft) {
  play(faces());
  carry({"side1", "side2"});
  go("img5");
  EXPECT_EQ(clip("face01").find("tri1"), nullptr);  // frame 1: no part to tap yet
  drag("side2", "face01");
  EXPECT_EQ(flag("hit11"), 1);
  EXPECT_EQ(clip("face01").currentFrame(), 2);
  EXPECT_TRUE(obj("face01.tri1")->buttonMode);
  EXPECT_TRUE(scene().inputOn());
  go("img7");
  go("img5");
  EXPECT_EQ(clip("face01").currentFrame(), 2);
  tap("face01.tri1");
  EXPECT_EQ(flag("hit12"), 1);
  EXPECT_EQ(clip("face01").currentFrame(), 13);
}

TEST_F(TriggerClipTest, TheTapPlaysOnceWithInputOffUntilTheLastFrame) {
  play(faces());
  carry({"side1"});
  fill("side1", "img5", "face01");
  Point part = centre("face01.tri1");
  player.press(part.x, part.y);
  player.release(part.x, part.y);
  player.pumpInput();
  EXPECT_EQ(flag("hit12"), 1);
  EXPECT_EQ(clip("face01").currentFrame(), 3);
  EXPECT_FALSE(scene().inputOn());
  for (int i = 0; i < 5; ++i) player.tick();
  int during = clip("face01").currentFrame();
  player.run([&] { scene().put("hit12", 0); });  // were the guard passed, a tap would restart it
  player.press(part.x, part.y);
  player.release(part.x, part.y);
  player.pumpInput();
  EXPECT_EQ(clip("face01").currentFrame(), during);  // the tap did not reach the scene
  player.run([&] { scene().put("hit12", 1); });
  settle();
  EXPECT_EQ(clip("face01").currentFrame(), 13);
  EXPECT_FALSE(clip("face01").isPlaying());
  EXPECT_TRUE(scene().inputOn());
  tap("face01.tri1");  // played: the handler stays and does nothing
  EXPECT_EQ(clip("face01").currentFrame(), 13);
  EXPECT_TRUE(scene().inputOn());
  tap("face01.itm3");
  EXPECT_EQ(flag("itmtaken3"), 1);
  EXPECT_TRUE(visible("side3"));
}

TEST_F(TriggerClipTest, ReEntryPosesFromTheFlagsWithoutReplaying) {
  play(faces());
  carry({"side1"});
  fill("side1", "img5", "face01");
  tap("face01.tri1");
  go("img7");
  go("img5");
  EXPECT_EQ(clip("face01").currentFrame(), 13);
  EXPECT_FALSE(clip("face01").isPlaying());
  EXPECT_TRUE(scene().inputOn());
  EXPECT_TRUE(visible("face01.itm3"));
  tap("face01.itm3");
  go("img7");
  go("img5");
  EXPECT_EQ(clip("face01").currentFrame(), 13);
  EXPECT_FALSE(visible("face01.itm3"));
}

TEST_F(TriggerClipTest, EitherSlotFillsEitherFaceOnceAndTheMainViewPosesPictures) {
  play(faces());
  carry({"side1", "side2"});
  fill("side2", "img5", "face01");
  drag("side1", "face01");  // filled: refused
  EXPECT_TRUE(visible("side1"));
  tap("face01.tri1");
  tap("face01.itm3");
  fill("side1", "img6", "face02");
  EXPECT_EQ(flag("hit13"), 1);
  go("img1");
  EXPECT_EQ(clip("face01").currentFrame(), 13);
  EXPECT_FALSE(visible("face01.itm3"));  // taken: the copy is hidden
  EXPECT_EQ(clip("face02").currentFrame(), 2);
  EXPECT_FALSE(obj("face02.tri2")->buttonMode);  // a picture: no taps
  tap("face02.tri2");
  EXPECT_EQ(flag("hit14"), 0);
}

TEST_F(TriggerClipTest, EndStepsRunOnTheLastFrame) {
  LevelBuilder b = skeleton(2, {5, 6});
  TriggerClip gate{.name = "gate1", .view = "img5", .last = 15, .part = "triger", .filled = "hit11",
                   .played = "hit12", .end = {set("hit13"), armHotspot(own("click2"), "img2")}};
  Obj clipObj = gate.clip();
  Obj hotspot;
  hotspot.name = "click2";
  hotspot.role = "hotspot";
  hotspot.first = 15;
  clipObj.add(hotspot);
  b.view("img5").add(clipObj);
  b.add(gate);
  b.drop({.view = "img5", .target = "gate1", .slots = {"side1"}, .inside = {{"hit11", 0}},
          .effect = {pose("gate1", 2), hideSlot(), set("hit11")}});
  play(b.build());
  carry({"side1"});
  go("img5");
  drag("side1", "gate1");
  tap("gate1.triger");
  EXPECT_EQ(flag("hit13"), 1);
  tap("gate1.click2");
  EXPECT_EQ(view(), "img2");
}

TEST_F(TriggerClipTest, TheSteppedFormRestsOnFrameThreeAndRepeats) {
  LevelBuilder b = skeleton(1, {5});
  b.add(TriggerClip{.name = "triger", .view = "img5", .part = "tr", .filled = "hit11", .played = "hit12",
                    .form = TriggerClip::Form::Stepped});
  b.drop({.view = "img5", .target = "triger", .slots = {"side1"}, .effect = {pose("triger", 2), hideSlot(), set("hit11")}});
  play(b.build());
  carry({"side1"});
  go("img5");
  drag("side1", "triger");
  tap("triger.tr");
  EXPECT_EQ(clip("triger").currentFrame(), 3);
  EXPECT_EQ(flag("hit12"), 1);
  EXPECT_TRUE(scene().inputOn());
  player.run([&] { scene().put("hit12", 0); });
  player.run([&] { clip("triger").gotoAndStop(2); });
  tap("triger.tr");  // no guard: the same two steps again
  EXPECT_EQ(clip("triger").currentFrame(), 3);
  EXPECT_EQ(flag("hit12"), 1);
}

}  // namespace
}  // namespace lb::scene::test
