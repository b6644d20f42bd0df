// Level 20's scene: the standard scene `rect_4` with the full sound set, four main views and the
// close-ups img5 to img50, 85 state flags, 50 taken flags, 39 slots and three counters (the sets
// of five and six, and the stack of five, whose members get their slot from the stack in
// puzzles.cpp). Every other item fills the slot of its number; the counted ones count up the
// counter of their set.
#include "level20.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level20 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(20);
  level.scene("rect_4");
  level.standardViews(4, closeUps(5, 50));
  level.startView("img1");
  level.flags(85, 50);
  level.slots(39);
  level.counters(3);
  level.sounds(SoundSet::Full);
  // img1 has no button: the gate leads from it into img3.
  level.nav("img2", {{"rightbtn", "img3"}});
  level.nav("img3", {{"rightbtn", "img4"}, {"leftbtn", "img2"}, {"downbtn", "img1"}});
  level.nav("img4", {{"leftbtn", "img3"}});
  level.inspect("side27", "img36");
  level.inspect("side34", "img43");
  for (int item : {3, 4, 5, 11, 12}) level.item({.name = itemName(item), .counter = 0});
  for (int item : {17, 18, 28, 30, 31, 32}) level.item({.name = itemName(item), .counter = 1});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level20

LOCKBOX_SCENE_LEVEL(level20::buildLevel)
