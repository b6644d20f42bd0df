// Level 32's scene: the panel scene `gamekjkfgk_4`, silent, view imgK at frame K + 1, slots
// side1 .. side17 in the side panel, state flags hit1 .. hit19, the main views' buttons, and the
// close button clsbtn returning by three label lists (shown in img2 too).
#include "level32.h"
#include "scene/kinds/panel_scene.h"
#include "scene/module.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level32 {

using namespace lb::scene;

namespace {

// Every item with its slot, in the order of the taken flags.
const std::vector<PanelScene::Item>& items() {
  static const std::vector<PanelScene::Item> rows = {
      {"roop", "side1"},      {"wood1", "side2"},     {"wood2", "side3"},    {"wood3", "side4"},
      {"wood4", "side5"},     {"warm", "side6"},      {"fether", "side7"},   {"bottel", "side8"},
      {"clrfether", "side9"}, {"hammer", "side10"},   {"stonekey", "side11"}, {"sandkey", "side12"},
      {"key1", "side13"},     {"star1", "side14"},    {"star2", "side15"},   {"star3", "side16"},
      {"fkey", "side17"},
  };
  return rows;
}

std::vector<std::string> labels(const std::vector<int>& ks) {
  std::vector<std::string> out;
  for (int k : ks) out.push_back("img" + std::to_string(k));
  return out;
}

PanelScene scene() {
  return {.sceneClass = "gamekjkfgk_4",
          .slotCount = 17,
          .items = items(),
          .stateFlags = family("hit", 1, 19),
          .mainViews = 3,
          .closeUps = closeUps(4, 21),
          .frameOf = [](int k) { return k + 1; },
          .moves = {{"img2", {{"downbtn", "img1"}, {"curveleft", "img3"}}}, {"img3", {{"curveright", "img2"}}}},
          .returnButton = "clsbtn",
          .returnLists = {{labels({2, 4, 5, 6, 7, 8, 9, 10, 13, 14, 17}), "img1"},
                          {labels({11, 12, 20}), "img2"},
                          {labels({15, 16, 18, 19, 21}), "img3"}},
          .returnAlsoIn = {"img2"},
          .sounds = SoundSet::Silent};
}

}  // namespace

Level buildLevel() {
  LevelBuilder level(32);
  level.add(scene());
  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level32

LOCKBOX_SCENE_LEVEL(level32::buildLevel)
