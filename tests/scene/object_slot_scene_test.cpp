// The object-slot scene on a small fixture: five main views (img1 - img3 - img4 by the arrows,
// img2 and img5 below by the down button), close-ups img6..img9 at frames K + 24, slots obj1..obj3,
// the unnumbered first flags `hit` and `itmtaken`; items `wall1` (obj1, itmtaken), `key1` (obj2,
// itmtaken2) and `knife` (obj3, itmtaken1, which takes obj2 along); obj2 opens the inspect view img9.
#include "fixture.h"
#include "scene/kinds/object_slot_scene.h"
#include "scene/objects.h"

namespace lb::scene::test {
namespace {

// Besides the map, the table covers the odd cases: wall1 uses the taken flag without a number,
// itmtaken3 is declared but belongs to no item, and knife lists obj2 as a slot that goes when it
// is picked up.
ObjectSlotScene slotScene() {
  return {.sceneClass = "rect_9",
          .slotCount = 3,
          .progressFlags = 8,
          .takenFlags = 3,
          .closeUps = {6, 7, 8, 9},
          .moves = {{"img1", {{"rightbtn", "img3"}}},
                    {"img3", {{"rightbtn", "img4"}, {"leftbtn", "img1"}}},
                    {"img4", {{"leftbtn", "img3"}}},
                    {"img2", {{"downbtn", "img1"}}},
                    {"img5", {{"downbtn", "img2"}}}},
          .inspects = {{"obj2", "img9"}},
          .items = {{"wall1", "obj1", "itmtaken"}, {"key1", "obj2", "itmtaken2"},
                    {"knife", "obj3", "itmtaken1", {"obj2"}}}};
}

// Places the objects the scene table only names: two items in img6, the knife in img7 and a drop
// target in img8. The drop sets hit5, the first numbered flag not taken by the five main views,
// which use hit and hit1 to hit4.
Level fixture() {
  LevelBuilder b(97);
  b.add(slotScene());
  b.view("img1").hotspots({"click6", "click7"});
  b.view("img3").hotspots({"click8"});
  b.view("img6").item("wall1");
  b.view("img6").item("key1");
  b.view("img7").item("knife");
  b.view("img8").add(withRole(still("box", "target", 1), "target"));
  b.drop({.view = "img8", .target = "box", .slots = {"obj1"}, .effect = {hideSlot(), set("hit5")}});
  return b.build();
}

struct ObjectSlotSceneTest : SceneFixture {};

TEST_F(ObjectSlotSceneTest, SetUpHidesTheObjSlotsZeroesTheUnnumberedFlagsAndStartsOnImg1) {
  play(fixture());
  EXPECT_EQ(view(), "img1");
  EXPECT_EQ(scene().currentFrame(), 5);
  EXPECT_EQ(scene().content().mainFlags, (std::vector<std::string>{"hit", "hit1", "hit2", "hit3", "hit4"}));
  // Samples both ends of each flag family. "hit" is checked apart because it is the flag of img1,
  // which the start view has already set.
  for (const char* f : {"hit1", "hit8", "itmtaken", "itmtaken1", "itmtaken3"}) EXPECT_EQ(flag(f), 0) << f;
  EXPECT_EQ(flag("hit"), 1);
  for (int k = 1; k <= 3; ++k) {
    Clip* s = scene().slot("obj" + std::to_string(k));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->visible);
  }
  go("img6");
  // img6 stands at 6 + 24 = 30. The same sum would give 25 for img1, which stands at frame 5: the
  // offset is for close-ups only.
  EXPECT_EQ(scene().currentFrame(), 30);  // close-ups from frame 30
}

TEST_F(ObjectSlotSceneTest, TheCloseButtonReturnsToTheLastMainViewByItsFlagWithTheClickSound) {
  play(fixture());
  struct Case {
    const char* main;
    const char* closeUp;
  };
  // The last pair matters most: the hotspot for img7 is in img1, yet after img5 the button must
  // return to img5. The way back follows the last main view, not the view holding the hotspot.
  for (Case c : {Case{"img1", "img6"}, Case{"img3", "img8"}, Case{"img5", "img7"}}) {
    SCOPED_TRACE(c.main);
    go(c.main);
    go(c.closeUp);
    EXPECT_TRUE(visible("closebtn"));
    EXPECT_FALSE(visible("rightbtn"));
    std::size_t before = sound.calls().size();
    tap("closebtn");
    EXPECT_EQ(view(), c.main);
    EXPECT_GT(sound.calls().size(), before);
  }
}

TEST_F(ObjectSlotSceneTest, NavigationMovesByItsPairsAndAButtonWithoutAPairOnlyClicks) {
  play(fixture());
  tap("rightbtn");
  EXPECT_EQ(view(), "img3");
  tap("rightbtn");
  EXPECT_EQ(view(), "img4");
  EXPECT_FALSE(visible("rightbtn"));
  tap("leftbtn");
  tap("leftbtn");
  EXPECT_EQ(view(), "img1");
  // No move or hotspot of the fixture leads to img5, so the test jumps there. Two taps then go by
  // way of img2 to img1, one move each although both views use the same button.
  go("img5");
  tap("downbtn");
  EXPECT_EQ(view(), "img2");
  tap("downbtn");
  EXPECT_EQ(view(), "img1");
}

TEST_F(ObjectSlotSceneTest, PickUpsShowTheirObjSlotAndSetTheirTakenFlagsIncludingTheUnnumberedOne) {
  play(fixture());
  tap("click6");
  tap("wall1");
  EXPECT_EQ(flag("itmtaken"), 1);
  EXPECT_TRUE(scene().slot("obj1")->visible);
  // obj2 must be on show before the knife is taken, or the check that the knife hides it would
  // prove nothing.
  tap("key1");
  EXPECT_EQ(flag("itmtaken2"), 1);
  EXPECT_TRUE(scene().slot("obj2")->visible);
  tap("closebtn");
  // Entering img6 again makes its objects anew, so wall1 stays away only because its taken flag is
  // set.
  tap("click6");
  EXPECT_FALSE(visible("wall1"));
  tap("closebtn");
  tap("click7");
  tap("knife");  // a container pick-up: obj2 goes with it
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_TRUE(scene().slot("obj3")->visible);
  EXPECT_FALSE(scene().slot("obj2")->visible);
}

TEST_F(ObjectSlotSceneTest, AnInspectSlotOpensItsViewAndTheCloseButtonReturnsToTheMainView) {
  play(fixture());
  tap("rightbtn");
  tap("click8");
  player.run([&] { scene().showSlot("obj2"); });
  // A tap is also a press and release on a slot that can be dragged, so its position is compared
  // afterwards to show that it has not shifted.
  Point home = centre("obj2");
  tap("obj2");
  EXPECT_EQ(view(), "img9");
  EXPECT_EQ(centre("obj2").x, home.x);
  tap("closebtn");
  EXPECT_EQ(view(), "img3");  // the last main view, not the close-up it was opened from
}

TEST_F(ObjectSlotSceneTest, ADropOnItsTargetActsAndAnyReleaseReturnsTheSlotHome) {
  play(fixture());
  tap("rightbtn");
  tap("click8");
  player.run([&] { scene().showSlot("obj1"); });
  Point home = centre("obj1");
  dragTo("obj1", {home.x, home.y - 5});  // over no target
  EXPECT_EQ(flag("hit5"), 0);
  EXPECT_TRUE(scene().slot("obj1")->visible);
  drag("obj1", "box");
  EXPECT_EQ(flag("hit5"), 1);
  EXPECT_FALSE(scene().slot("obj1")->visible);
  // The successful drop hid the slot, so it is shown again to check that it went home as well;
  // otherwise it would reappear over the box the next time it was needed.
  player.run([&] { scene().showSlot("obj1"); });
  EXPECT_EQ(centre("obj1").x, home.x);
  EXPECT_EQ(centre("obj1").y, home.y);
}

// Two items counted on countNum: each pick-up raises it by one, writes it into txt and shows txt.
TEST_F(ObjectSlotSceneTest, ACountedPickUpRaisesItsCounterAndShowsIt) {
  ObjectSlotScene s = slotScene();
  s.counters = 1;
  // The number is an index into the declared counters: with one counter, index 0 is the only valid
  // one. Sharing it makes the two pick-ups count 1 and then 2, while the knife, without an index,
  // leaves the count alone.
  s.items[0].counter = 0;
  s.items[1].counter = 0;
  LevelBuilder b(97);
  b.add(s);
  b.view("img1").hotspots({"click6", "click7"});
  b.view("img6").item("wall1");
  b.view("img6").item("key1");
  b.view("img7").item("knife");
  play(b.build());
  EXPECT_FALSE(visible("txt"));
  tap("click6");
  tap("wall1");
  EXPECT_EQ(flag("countNum"), 1);
  EXPECT_TRUE(visible("txt"));
  EXPECT_EQ(dynamic_cast<TextField*>(obj("txt"))->text, "1");
  tap("key1");
  EXPECT_EQ(flag("countNum"), 2);
  EXPECT_EQ(dynamic_cast<TextField*>(obj("txt"))->text, "2");
  tap("closebtn");
  tap("click7");
  tap("knife");  // not counted
  EXPECT_EQ(flag("countNum"), 2);
}

TEST(ObjectSlotSceneTables, ItemsNeedDeclaredTakenFlagsOfTheirOwnAndObjSlots) {
  // Each call changes a fresh copy of the valid scene, so one fault cannot hide another. The level
  // is never built: the error must come from adding the scene.
  auto broken = [](auto change) {
    ObjectSlotScene s = slotScene();
    change(s);
    LevelBuilder b(97);
    b.add(s);
  };
  // The faults in turn: a flag beyond the three declared, a flag already used by wall1, a slot of
  // another family, a slot beyond the three, and a counter index where no counter is declared.
  EXPECT_THROW(broken([](auto& s) { s.items.push_back({"rope", "obj3", "itmtaken7"}); }), LevelError);
  EXPECT_THROW(broken([](auto& s) { s.items.push_back({"rope", "obj3", "itmtaken"}); }), LevelError);
  EXPECT_THROW(broken([](auto& s) { s.items.push_back({"rope", "side3", "itmtaken3"}); }), LevelError);
  EXPECT_THROW(broken([](auto& s) { s.items.push_back({"rope", "obj4", "itmtaken3"}); }), LevelError);
  EXPECT_THROW(broken([](auto& s) { s.items.push_back({"rope", "obj3", "itmtaken3", {}, 0}); }), LevelError);
  // The counter-example: itmtaken3 is free, and obj3 may be shared with the knife, so only the
  // taken flag has to be an item's own.
  EXPECT_NO_THROW(broken([](auto& s) { s.items.push_back({"rope", "obj3", "itmtaken3"}); }));
}

}  // namespace
}  // namespace lb::scene::test
