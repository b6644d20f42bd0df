// Level 12's scene: the standard scene `yijlhkhjvlhkvsam_4` with the loop-only sound set, three
// main views and the close-ups img4 to img39, 60 state flags, 40 taken flags, seven slots.
#include "level12.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level12 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(12);
  level.scene("yijlhkhjvlhkvsam_4");
  level.standardViews(3, closeUps(4, 39));
  level.startView("img1");
  level.flags(60, 40);
  level.slots(7);
  level.counters(1);
  level.sounds(SoundSet::LoopOnly);
  // The row img3 - img1 - img2, no wrap.
  level.nav("img1", {{"rightbtn", "img2"}, {"leftbtn", "img3"}});
  level.nav("img2", {{"leftbtn", "img1"}});
  level.nav("img3", {{"rightbtn", "img1"}});
  level.inspect("side5", "img10");
  // Items that fill a slot of their own.
  for (auto [item, slot] : {std::pair{"itm21", "side5"}, {"itm22", "side2"}, {"itm23", "side3"}, {"itm24", "side4"},
                            {"itm25", "side6"}, {"itm27", "side7"}})
    level.item({.name = item, .slot = slot});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level12

LOCKBOX_SCENE_LEVEL(level12::buildLevel)
