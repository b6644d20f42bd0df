// Level 2's scene and its module entry: a standard scene of three main views and the close-ups
// "img4" to "img49", the full sound set, and its navigation table.
#include "level02.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level02 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(2);
  level.scene("rect_6");
  level.standardViews(3, closeUps(4, 49));
  level.flags(85, 50);
  level.slots(40);
  level.counters(2);
  level.sounds(SoundSet::Full);
  // No button leads into "img2": the gate's hotspot and the routed click23 do, once it is open.
  level.nav("img1", {{"leftbtn", "img3"}});
  level.nav("img2", {{"downbtn", "img1"}});
  level.nav("img3", {{"rightbtn", "img1"}});
  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level02

LOCKBOX_SCENE_LEVEL(level02::buildLevel)
