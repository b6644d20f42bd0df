// Level 19's scene: the panel scene `Symbol1game_3` with the loop-only sound set, img1 to img3 at
// frames 5, 10 and 15, the close-ups img4 .. img15 at K + 16 and img17 .. img25 at K + 15 (there is
// no img16 nor img24), slots sid1 .. sid17 in the side panel, and the paper overlay opened by sid16.
#include "level19.h"
#include "scene/kinds/close_up_overlay.h"
#include "scene/kinds/panel_scene.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level19 {

using namespace lb::scene;

namespace {

std::vector<PanelScene::Item> items() {
  std::vector<PanelScene::Item> rows;
  for (int k = 1; k <= 17; ++k) rows.push_back({itemName(k), "sid" + std::to_string(k)});
  return rows;
}

// hit1 .. hit30 but hit8, hit28 and hit29.
std::vector<std::string> stateFlags() {
  std::vector<std::string> flags;
  for (int k = 1; k <= 30; ++k)
    if (k != 8 && k != 28 && k != 29) flags.push_back("hit" + std::to_string(k));
  return flags;
}

// Each close-up marks the main view it is opened from; clsbtn tests img3's mark first.
std::vector<CloseUpMark> marks() {
  auto labels = [](std::vector<int> ks) {
    std::vector<std::string> out;
    for (int k : ks) out.push_back("img" + std::to_string(k));
    return out;
  };
  return {{"hit3", "img3", labels({14, 17, 18, 19, 20, 21, 22, 23})},
          {"hit2", "img2", labels({7, 9, 11, 13})},
          {"hit1", "img1", labels({4, 5, 6, 8, 10, 12, 15, 25})}};
}

PanelScene scene() {
  return {.sceneClass = "Symbol1game_3",
          .slotPrefix = "sid",
          .slotCount = 17,
          .items = items(),
          .stateFlags = stateFlags(),
          .mainViews = 3,
          .closeUps = closeUps(4, 25, {16, 24}),
          .frameOf = [](int k) { return k <= 3 ? 5 * k : k <= 15 ? k + 16 : k + 15; },
          .moves = {{"img1", {{"leftbtn", "img2"}}}, {"img2", {{"rightbtn", "img1"}}}, {"img3", {{"leftbtn", "img1"}}}},
          .returnButton = "clsbtn",
          .marks = marks(),
          .sounds = SoundSet::LoopOnly};
}

}  // namespace

Level buildLevel() {
  LevelBuilder level(19);
  level.add(scene());
  // The paper: sid16 opens it and hides itself while it is open; its close button shows it again.
  level.add(CloseUpOverlay{.name = "paperclick1",
                           .className = "Symbol3paper1_4",
                           .slot = "sid16",
                           .hidesSlot = true,
                           .closeButton = "clsbtn1"});
  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level19

LOCKBOX_SCENE_LEVEL(level19::buildLevel)
