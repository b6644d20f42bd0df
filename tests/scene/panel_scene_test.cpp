// The panel scene and its close-up overlays on a small fixture: two main views img1 and img2 in
// a row, close-ups img3 .. img6 at frames K + 1, four slots in the side panel, items with taken
// flags named after them; a return button by label lists (img4 stands in two lists, img6 in none)
// or by close-up marks; an overlay `lens` opened by the slot side4, with a part `socket` that takes
// the slot side2 in any view and offers the item `pin` (whose pick-up hides side4, the glass), and a part `leaf` whose tap sets hit5.
#include <algorithm>

#include "fixture.h"
#include "scene/kinds/close_up_overlay.h"
#include "scene/kinds/panel_scene.h"
#include "scene/objects.h"

namespace lb::scene::test {
namespace {

PanelScene panel() {
  return {.sceneClass = "panel_1",
          .slotCount = 4,
          .items = {{"coin", "side1"}, {"rod", "side2"}, {"pin", "side3", {"side4"}}, {"glass", "side4"}},
          .stateFlags = family("hit", 1, 6),
          .mainViews = 2,
          .closeUps = {3, 4, 5, 6},
          .frameOf = [](int k) { return k + 1; },
          .moves = {{"img1", {{"rightbtn", "img2"}}}, {"img2", {{"leftbtn", "img1"}}}},
          .returnLists = {{{"img3", "img4"}, "img1"}, {{"img4", "img5"}, "img2"}},
          .sounds = SoundSet::LoopOnly};
}

CloseUpOverlay lens(bool hidesSlot = false) {
  // The socket plays to frame 6, where it sets hit4 and offers the pin.
  Obj socket = reveal("socket", "Socket_2", 6, {"pin"}, Form::LockFree);
  socket.role = "target";
  socket.at(6, {set("hit4")});
  return {.name = "lens",
          .className = "Lens_3",
          .slot = "side4",
          .hidesSlot = hidesSlot,
          .closeButton = "cls",
          .parts = {socket, still("leaf", "prop", 2)},
          .open = {poseIf(own("socket"), {"hit4"}, 6), tapRuns(own("leaf"), {pose(own("leaf"), 2), set("hit5")})}};
}

LevelBuilder fixture(PanelScene p = panel(), bool hidesSlot = false) {
  LevelBuilder b(98);
  b.add(p);
  b.view("img1").hotspots({"click3", "click4", "click6"});
  b.view("img2").hotspots({"click5"});
  b.view("img3").item("coin");
  b.view("img3").item("rod");
  b.view("img3").item("glass");
  b.add(lens(hidesSlot));
  b.drop({.view = "", .target = "lens.socket", .slots = {"side2"}, .effect = {play("lens.socket", 2), hideSlot()}});
  b.drop({.view = "img5", .target = "box", .slots = {"side1"}, .effect = {hideSlot(), set("hit6")}});
  b.view("img5").add(withRole(still("box", "target", 1), "target"));
  return b;
}

struct PanelSceneTest : SceneFixture {
  void carry(const std::vector<std::string>& items) {
    go("img3");
    for (const auto& i : items) tap(i);
  }
};

TEST_F(PanelSceneTest, SetUpHidesThePanelSlotsZeroesTheNamedFlagsAndStartsTheLoop) {
  play(fixture().build());
  EXPECT_EQ(view(), "img1");
  EXPECT_EQ(scene().currentFrame(), 2);  // img1 at frame K + 1
  for (int k = 1; k <= 4; ++k) {
    Clip* s = scene().slot("side" + std::to_string(k));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->parent()->name, "sidepanel");
    EXPECT_FALSE(s->visible);
  }
  for (const char* f : {"cointaken", "rodtaken", "pintaken", "glasstaken", "hit1", "hit6"}) EXPECT_EQ(flag(f), 0) << f;
  EXPECT_TRUE(scene().content().mainFlags.empty());
  EXPECT_EQ(flag("soundStatus"), 1);
  EXPECT_FALSE(visible("lens"));
  EXPECT_EQ(scene().find("lens.socket"), nullptr);
}

TEST_F(PanelSceneTest, MainViewsShowTheirMovesAndCloseUpsTheReturnButtonOnly) {
  play(fixture().build());
  struct Case {
    const char* view;
    bool right, left, down;
  };
  for (Case c : {Case{"img1", true, false, false}, Case{"img2", false, true, false}, Case{"img3", false, false, true},
                 Case{"img6", false, false, true}}) {
    go(c.view);
    SCOPED_TRACE(c.view);
    EXPECT_EQ(visible("rightbtn"), c.right);
    EXPECT_EQ(visible("leftbtn"), c.left);
    EXPECT_EQ(visible("downbtn"), c.down);
  }
}

TEST_F(PanelSceneTest, TheReturnButtonGoesByTheFirstLabelListThatHoldsTheLabel) {
  play(fixture().build());
  struct Case {
    const char* from;
    const char* to;
  };
  // img4 stands in both lists: the first counts; img6 stands in none: the button does nothing.
  for (Case c : {Case{"img3", "img1"}, Case{"img4", "img1"}, Case{"img5", "img2"}, Case{"img6", "img6"}}) {
    go(c.from);
    tap("downbtn");
    EXPECT_EQ(view(), c.to) << c.from;
  }
  for (const auto& c : sound.calls()) EXPECT_EQ(c.name, "bg");  // the loop alone: no click sound
}

TEST_F(PanelSceneTest, ReturnsAlsoShownInAMainViewDoNothingThere) {
  PanelScene p = panel();
  p.returnAlsoIn = {"img2"};
  play(fixture(p).build());
  go("img2");
  EXPECT_TRUE(visible("downbtn"));
  tap("downbtn");
  EXPECT_EQ(view(), "img2");
}

TEST_F(PanelSceneTest, CloseUpMarksRememberTheMainViewOfTheLastCloseUp) {
  PanelScene p = panel();
  p.returnLists.clear();
  p.returnButton = "clsbtn";
  p.marks = {{"hit1", "img1", {"img3", "img4"}}, {"hit2", "img2", {"img5"}}};
  play(fixture(p).build());
  EXPECT_EQ(flag("hit1") + flag("hit2"), 0);  // main views set no mark
  tap("rightbtn");
  tap("click5");
  EXPECT_EQ(flag("hit2"), 1);
  EXPECT_EQ(flag("hit1"), 0);
  tap("clsbtn");
  EXPECT_EQ(view(), "img2");
  go("img4");
  EXPECT_EQ(flag("hit1"), 1);
  EXPECT_EQ(flag("hit2"), 0);
  go("img6");  // a close-up of no main view keeps the marks
  tap("clsbtn");
  EXPECT_EQ(view(), "img1");
}

TEST_F(PanelSceneTest, APickUpShowsItsPanelSlotAndSetsTheFlagNamedAfterTheItem) {
  play(fixture().build());
  carry({"coin", "glass"});
  EXPECT_TRUE(scene().slot("side1")->visible);
  EXPECT_EQ(flag("cointaken"), 1);
  EXPECT_FALSE(visible("coin"));
  tap("downbtn");
  tap("click3");
  EXPECT_FALSE(visible("coin"));  // taken: hidden on the next entry
  EXPECT_TRUE(visible("rod"));
}

TEST_F(PanelSceneTest, ASlotReleasedAnywhereEndsAtItsHomeInThePanel) {
  play(fixture().build());
  carry({"coin"});
  go("img5");
  Point home = centre("sidepanel.side1");
  dragTo("sidepanel.side1", {200, 400});
  EXPECT_EQ(flag("hit6"), 0);
  drag("sidepanel.side1", "box");
  EXPECT_EQ(flag("hit6"), 1);
  EXPECT_FALSE(scene().slot("side1")->visible);
  Point now = centre("sidepanel.side1");
  EXPECT_DOUBLE_EQ(now.x, home.x);
  EXPECT_DOUBLE_EQ(now.y, home.y);
}

// --- the close-up overlay ------------------------------------------------------------------

TEST_F(PanelSceneTest, TheSlotTapOpensTheOverlayOverTheViewAndTheCloseButtonClosesIt) {
  play(fixture().build());
  carry({"glass"});
  tap("sidepanel.side4");
  EXPECT_EQ(view(), "img3");
  EXPECT_TRUE(visible("lens"));
  EXPECT_EQ(clip("lens").currentFrame(), 2);
  EXPECT_EQ(clip("lens.socket").currentFrame(), 1);
  tap("sidepanel.side4");  // open already: nothing changes
  EXPECT_EQ(clip("lens").currentFrame(), 2);
  EXPECT_TRUE(scene().slot("side4")->visible);
  tap("lens.cls");
  EXPECT_FALSE(visible("lens"));
  EXPECT_EQ(scene().find("lens.socket"), nullptr);
}

TEST_F(PanelSceneTest, ADropOnAnOverlayPartWorksInAnyViewOnlyWhileItIsOpen) {
  play(fixture().build());
  carry({"rod", "glass"});
  tap("downbtn");
  // Closed: the part is absent and the test fails; the slot goes home, still carried.
  dragTo("sidepanel.side2", {400, 240});
  EXPECT_TRUE(scene().slot("side2")->visible);
  tap("sidepanel.side4");
  tap("lens.leaf");
  EXPECT_EQ(flag("hit5"), 1);
  EXPECT_EQ(clip("lens.leaf").currentFrame(), 2);
  tap("rightbtn");  // the overlay stays open over the new view
  EXPECT_EQ(view(), "img2");
  EXPECT_TRUE(visible("lens"));
  drag("sidepanel.side2", "lens.socket");
  EXPECT_FALSE(scene().slot("side2")->visible);
  EXPECT_EQ(flag("hit4"), 1);
  EXPECT_TRUE(visible("lens.socket.pin"));
  // Closed and opened again: the socket is re-posed from hit4 and offers the pin again; the
  // leaf starts from frame 1, hit5 stays.
  tap("lens.cls");
  tap("sidepanel.side4");
  EXPECT_EQ(clip("lens.socket").currentFrame(), 6);
  EXPECT_EQ(clip("lens.leaf").currentFrame(), 1);
  EXPECT_EQ(flag("hit5"), 1);
  tap("lens.socket.pin");
  EXPECT_EQ(flag("pintaken"), 1);
  EXPECT_TRUE(scene().slot("side3")->visible);
  EXPECT_FALSE(scene().slot("side4")->visible);  // the pin's pick-up hides the lens slot
  EXPECT_TRUE(visible("lens"));                  // open until its close button is tapped
  tap("lens.cls");
  EXPECT_FALSE(visible("lens"));
}

TEST_F(PanelSceneTest, AnOverlayThatHidesItsSlotShowsItAgainOnClose) {
  play(fixture(panel(), true).build());
  carry({"glass"});
  tap("sidepanel.side4");
  EXPECT_FALSE(scene().slot("side4")->visible);
  tap("lens.cls");
  EXPECT_TRUE(scene().slot("side4")->visible);
}

TEST(PanelSceneTables, FaultsAreNamed) {
  PanelScene p = panel();
  p.returnLists.clear();
  LevelBuilder none(98);
  EXPECT_THROW(none.add(p), LevelError);
  p = panel();
  p.sounds = SoundSet::Full;
  LevelBuilder full(98);
  EXPECT_THROW(full.add(p), LevelError);

  LevelBuilder b = fixture();
  b.drop({.view = "", .target = "lens.nothing", .slots = {"side2"}, .effect = {hideSlot()}});
  b.tables().returnLists.push_back({{"img9"}, "img1"});
  auto problems = checkTables(b.build());
  auto has = [&](const std::string& text) {
    return std::any_of(problems.begin(), problems.end(), [&](auto& p) { return p.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("unknown instance name \"lens.nothing\" among the objects of every view"));
  EXPECT_TRUE(has("unknown view \"img9\""));
}

TEST(PanelSceneLayout, AnOverlayOverThePanelIsNamed) {
  LevelBuilder b(98);
  b.add(panel());
  CloseUpOverlay o = lens();
  o.place = Rect{0, 0, 300, 300};  // over the side panel
  b.add(o);
  b.drop({.view = "", .target = "lens.socket", .slots = {"side2"}, .effect = {hideSlot()}});
  auto problems = checkLayout(*compile(b.build()));
  auto has = [&](const std::string& text) {
    return std::any_of(problems.begin(), problems.end(), [&](auto& p) { return p.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("overlay lens open: sidepanel.side1 lies under lens"));
}

// Main views by number (a tree of rooms): img1 and img4 hide the return button, the close-ups
// around them show it and return by their lists.
TEST_F(SceneFixture, PanelMainViewsByNumberHideTheReturnButton) {
  LevelBuilder b(97);
  b.add(PanelScene{.sceneClass = "rooms_1",
                   .slotCount = 1,
                   .stateFlags = {"hit1"},
                   .mainViewNumbers = {1, 4},
                   .closeUps = {2, 3, 5},
                   .returnLists = {{{"img2", "img3"}, "img1"}, {{"img5"}, "img4"}}});
  play(b.build());
  for (auto [label, shown] : {std::pair{"img1", false}, {"img4", false}, {"img2", true}, {"img5", true}}) {
    SCOPED_TRACE(label);
    go(label);
    EXPECT_EQ(scene().currentFrame(), 5 * trailingNumber(label));
    EXPECT_EQ(visible("downbtn"), shown);
  }
  tap("downbtn");
  EXPECT_EQ(view(), "img4");
  go("img3");
  tap("downbtn");
  EXPECT_EQ(view(), "img1");
}

}  // namespace
}  // namespace lb::scene::test
