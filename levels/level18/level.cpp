// Level 18's scene: the panel scene `boxxxx_5` with the loop-only sound set, view imgK at frame
// 5K, slots side1 .. side21 in the side panel, state flags hit1 .. hit23, and two close-up
// overlays opened by the carried paper (side10) and stick (side12).
#include "level18.h"
#include "scene/kinds/close_up_overlay.h"
#include "scene/kinds/panel_scene.h"
#include "scene/module.h"
#include "scene/steps.h"

namespace level18 {

using namespace lb::scene;

namespace {

// Every item with its slot, in the order of the taken flags; the stick pin's pick-up also uses up
// the stick.
const std::vector<PanelScene::Item>& items() {
  static const std::vector<PanelScene::Item> rows = {
      {"badge", "side1"},   {"hamer", "side2"},   {"rivit", "side3"},  {"key1", "side4"},
      {"ball1", "side5"},   {"ball2", "side6"},   {"ball3", "side7"},  {"ball4", "side8"},
      {"ball5", "side9"},   {"paper", "side10"},  {"rod", "side11"},   {"stick", "side12"},
      {"stickpin", "side13", {"side12"}},         {"frute1", "side14"}, {"frute2", "side15"},
      {"lezad", "side16"},  {"snake", "side17"},  {"jug", "side18"},   {"mixer", "side19"},
      {"pot", "side20"},    {"finalkey", "side21"},
  };
  return rows;
}

PanelScene scene() {
  std::vector<int> closeUps;
  for (int k = 4; k <= 25; ++k)
    if (k != 12 && k != 15) closeUps.push_back(k);
  return {.sceneClass = "boxxxx_5",
          .slotCount = 21,
          .items = items(),
          .stateFlags = family("hit", 1, 23),
          .mainViews = 3,
          .closeUps = closeUps,
          .moves = {{"img1", {{"rightbtn", "img2"}}},
                    {"img2", {{"rightbtn", "img3"}, {"leftbtn", "img1"}}},
                    {"img3", {{"leftbtn", "img2"}}}},
          .returnButton = "downbtn",
          .returnLists = {{{"img6", "img9", "img10", "img11", "img14", "img16", "img17", "img18", "img24"}, "img1"},
                          {{"img4", "img7", "img8", "img13", "img21"}, "img2"},
                          {{"img5", "img19", "img20", "img22", "img25"}, "img3"},
                          {{"img23"}, "img9"}},
          .sounds = SoundSet::LoopOnly};
}

// The paper unfolds on a tap (hit12, the pra lock's clue); the rod goes into the stick, which then
// offers the stick pin (stick2 is re-posed from hit13 on every opening).
void overlays(LevelBuilder& level) {
  level.add(CloseUpOverlay{.name = "paperuse",
                           .className = "paperusekjdvdsd_12",
                           .slot = "side10",
                           .closeButton = "cls1",
                           .parts = {clip("paperop")},
                           .open = {tapRuns(own("paperop"), {pose(own("paperop"), 2)})}});
  level.add(CloseUpOverlay{.name = "stickuse",
                           .className = "paperusekjdvdsdcopy_6",
                           .slot = "side12",
                           .closeButton = "cls2",
                           .parts = {clip("stick2")},
                           .open = {poseIf(own("stick2"), {"hit13"}, 10)}});
}

}  // namespace

Level buildLevel() {
  LevelBuilder level(18);
  level.add(scene());
  overlays(level);
  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level18

LOCKBOX_SCENE_LEVEL(level18::buildLevel)
