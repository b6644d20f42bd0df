// Level 21's scene: the object-slot scene `rect_4`, flags hit..hit54 and itmtaken..itmtaken42
// (the level reads hit..hit45 and the taken flags of its items), the slots obj1..obj21.
#include "level21.h"
#include "scene/kinds/object_slot_scene.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level21 {

using namespace lb::scene;

namespace {

// Which item shows which slot under which taken flag (the flag number is not the slot number).
std::vector<ObjectSlotScene::Item> items() {
  std::vector<ObjectSlotScene::Item> rows = {
      {"wall1", "obj1", "itmtaken"},    {"ani1", "obj2", "itmtaken1"},    {"ani2", "obj3", "itmtaken2"},
      {"katta1", "obj4", "itmtaken3"},  {"katta2", "obj5", "itmtaken4", {"obj4"}},
      {"map1", "obj6", "itmtaken7"},    {"brush1", "obj7", "itmtaken8"},  {"coin1", "obj8", "itmtaken9"},
      {"knife", "obj9", "itmtaken10"},  {"knife1", "obj10", "itmtaken11"}, {"panai1", "obj11", "itmtaken12"},
      {"knife2", "obj12", "itmtaken13"}, {"hamour", "obj13", "itmtaken14"},
  };
  for (int k = 1; k <= 4; ++k)
    rows.push_back({"paruppu" + std::to_string(k), "obj" + std::to_string(13 + k), "itmtaken" + std::to_string(14 + k)});
  rows.push_back({"key1", "obj18", "itmtaken19"});
  rows.push_back({"paper", "obj19", "itmtaken20"});
  rows.push_back({"paper1", "obj20", "itmtaken21"});
  rows.push_back({"key2", "obj21", "itmtaken22"});
  return rows;
}

}  // namespace

Level buildLevel() {
  LevelBuilder level(21);
  level.add(ObjectSlotScene{.sceneClass = "rect_4",
                            .slotCount = 21,
                            .progressFlags = 54,
                            .takenFlags = 42,
                            .closeUps = closeUps(6, 36),
                            .moves = {{"img1", {{"rightbtn", "img3"}}},
                                      {"img3", {{"rightbtn", "img4"}, {"leftbtn", "img1"}}},
                                      {"img4", {{"leftbtn", "img3"}}},
                                      {"img2", {{"downbtn", "img1"}}},
                                      {"img5", {{"downbtn", "img2"}}}},
                            // obj20's view is also the clue view that sets hit42 (views.cpp).
                            .inspects = {{"obj4", "img14"}, {"obj6", "img16"}, {"obj20", "img35"}},
                            .items = items()});
  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level21

LOCKBOX_SCENE_LEVEL(level21::buildLevel)
