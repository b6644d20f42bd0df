// Level 13's scene: the standard scene `yijlhkhjvlhkvsam_9` with the loop-only sound set, four
// main views in a row and the close-ups img5 to img39, 60 state flags, 40 taken flags, thirteen
// slots and five counters. The items of the five stacks get their slot from their stack
// (puzzles.cpp); the others each fill a single slot of their own, by the table below.
#include "level13.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level13 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(13);
  level.scene("yijlhkhjvlhkvsam_9");
  level.standardViews(4, closeUps(5, 39));
  level.startView("img1");
  level.flags(60, 40);
  level.slots(13);
  level.counters(5);
  level.sounds(SoundSet::LoopOnly);
  // The row img1 - img2 - img3 - img4, no wrap.
  level.nav("img1", {{"rightbtn", "img2"}});
  level.nav("img2", {{"rightbtn", "img3"}, {"leftbtn", "img1"}});
  level.nav("img3", {{"rightbtn", "img4"}, {"leftbtn", "img2"}});
  level.nav("img4", {{"leftbtn", "img3"}});
  // img10 is entered only by a tap on side6.
  level.inspect("side6", "img10");
  for (auto [item, slot] : {std::pair{"itm9", "side5"}, {"itm10", "side6"}, {"itm11", "side7"}, {"itm12", "side8"},
                            {"itm13", "side9"}, {"itm15", "side11"}, {"itm14", "side12"}, {"itm16", "side13"}})
    level.item({.name = item, .slot = slot});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level13

LOCKBOX_SCENE_LEVEL(level13::buildLevel)
