// Level 30's scene: the object-slot scene `yijlhkhjvlhkvsam_5`, flags hit..hit50 and
// itmtaken..itmtaken31, the slots obj1..obj32 (slot objK's taken flag is the one numbered K - 1)
// and the two set counters (countNum for the boun, countNum1 for the stones).
#include "level30.h"
#include "scene/kinds/object_slot_scene.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level30 {

using namespace lb::scene;

namespace {

// The items in the order of their slots obj1..obj32, with the counter of a counted pick-up and
// the slots a container pick-up takes along.
struct ItemRow {
  const char* name;
  int counter = -1;
  std::vector<std::string> hides{};
};

std::vector<ObjectSlotScene::Item> items() {
  static const std::vector<ItemRow> rows = {
      {"boun1", 0},    {"boun2", 0},        {"boun3", 0},   {"boun4", 0},  {"boun5", 0},
      {"candle1"},     {"stone1", 1},       {"stone2", 1},  {"stone3", 1}, {"candle2"},
      {"stick"},       {"stick1"},          {"puchi"},      {"candle3"},   {"hamour"},
      {"candle4"},     {"matchstick"},      {"matchstick1", -1, {"obj17"}},
      {"candle5", -1, {"obj6"}},  {"candle6", -1, {"obj10"}}, {"candle7", -1, {"obj14"}},
      {"candle8", -1, {"obj16"}}, {"halfcir"},  {"stone11"},  {"hamour11"},  {"key1"},
      {"map1"},        {"cloth1"},          {"knife1"},     {"halfcir2"},  {"fullcir1", -1, {"obj23"}},
      {"key2"},
  };
  std::vector<ObjectSlotScene::Item> out;
  for (std::size_t k = 0; k < rows.size(); ++k)
    out.push_back({rows[k].name, "obj" + std::to_string(k + 1), ObjectSlotScene::flag("itmtaken", static_cast<int>(k)),
                   rows[k].hides, rows[k].counter});
  return out;
}

}  // namespace

Level buildLevel() {
  LevelBuilder level(30);
  level.add(ObjectSlotScene{.sceneClass = "yijlhkhjvlhkvsam_5",
                            .slotCount = 32,
                            .progressFlags = 50,
                            .takenFlags = 31,
                            .closeUps = closeUps(6, 40, {29}),
                            // img1 shows no button: its door hotspot leads to img2.
                            .moves = {{"img2", {{"leftbtn", "img3"}, {"downbtn", "img1"}}},
                                      {"img3", {{"leftbtn", "img4"}, {"rightbtn", "img2"}}},
                                      {"img4", {{"leftbtn", "img5"}, {"rightbtn", "img3"}}},
                                      {"img5", {{"rightbtn", "img4"}}}},
                            .inspects = {{"obj17", "img25"},
                                         {"obj6", "img26"},
                                         {"obj10", "img26"},
                                         {"obj14", "img26"},
                                         {"obj16", "img26"},
                                         {"obj27", "img33"},
                                         {"obj23", "img38"}},
                            .items = items(),
                            .counters = 2});
  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level30

LOCKBOX_SCENE_LEVEL(level30::buildLevel)
