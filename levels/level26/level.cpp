// Level 26's scene: the panel scene `game_4`, silent, view imgK at frame 5K with the rooms img1,
// img6, img18 and img22 as its main views, slots side1 .. side18 in the side panel, state flags
// hit1 .. hit24, and the down button returning by label lists.
#include "level26.h"
#include "scene/kinds/panel_scene.h"
#include "scene/module.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level26 {

using namespace lb::scene;

namespace {

// Every item with its slot, in the order of the taken flags.
const std::vector<PanelScene::Item>& items() {
  static const std::vector<PanelScene::Item> rows = {
      {"rod", "side1"},     {"hamer", "side2"},   {"key1", "side3"},   {"glass1", "side4"},  {"glass2", "side5"},
      {"glass3", "side6"},  {"scale", "side7"},   {"blead1", "side8"}, {"blead2", "side9"},  {"blead3", "side10"},
      {"spaner", "side11"}, {"key2", "side12"},   {"knife", "side13"}, {"book", "side14"},   {"paste", "side15"},
      {"key3", "side16"},   {"key4", "side17"},   {"key5", "side18"},
  };
  return rows;
}

// The tree of rooms, one step up from each view; img1, img6 and img31 stand in no list.
std::vector<ReturnList> returnLists() {
  auto labels = [](std::vector<int> ks) {
    std::vector<std::string> out;
    for (int k : ks) out.push_back("img" + std::to_string(k));
    return out;
  };
  return {{labels({2, 3, 4, 5}), "img1"},
          {labels({7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 29}), "img6"},
          {labels({18}), "img17"},
          {labels({19, 20, 28}), "img18"},
          {labels({22}), "img21"},
          {labels({23, 24, 25, 26, 27, 30}), "img22"}};
}

PanelScene scene() {
  return {.sceneClass = "game_4",
          .slotCount = 18,
          .items = items(),
          .stateFlags = family("hit", 1, 24),
          .mainViewNumbers = {1, 6, 18, 22},
          .closeUps = closeUps(2, 31, {6, 18, 22}),
          .returnButton = "downbtn",
          .returnLists = returnLists(),
          .sounds = SoundSet::Silent};
}

}  // namespace

Level buildLevel() {
  LevelBuilder level(26);
  level.add(scene());
  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level26

LOCKBOX_SCENE_LEVEL(level26::buildLevel)
