// Level 4's scene and its module entry: the standard scene `rect_5` with four main views in one
// row and the close-ups "img5" to "img39" (no "img12"), the full sound set and its arrow strip.
#include "level04.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level04 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(4);
  level.scene("rect_5");
  level.standardViews(4, closeUps(5, 39, {12}));
  level.flags(85, 50);
  level.slots(30);
  level.counters(1);
  level.sounds(SoundSet::Full);
  // One row, left to right: img3, img1, img2, img4; the end views have no case for leaving it.
  level.nav("img1", {{"leftbtn", "img3"}, {"rightbtn", "img2"}});
  level.nav("img2", {{"leftbtn", "img1"}, {"rightbtn", "img4"}});
  level.nav("img3", {{"rightbtn", "img1"}});
  level.nav("img4", {{"leftbtn", "img2"}});
  addPickUps(level);
  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level04

LOCKBOX_SCENE_LEVEL(level04::buildLevel)
