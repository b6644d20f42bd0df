// Level 1's scene and its module entry: a standard scene of three main views and 48 close-ups
// ("img4" to "img49", "img51", "img52"), the full sound set, and its navigation table.
#include "level01.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level01 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(1);
  level.scene("rect_7");
  level.standardViews(3, closeUps(4, 52, {50}));
  level.flags(85, 50);
  level.slots(33);
  level.sounds(SoundSet::Full);
  // "img1" has no movement button: its routed hotspot click13 leads on.
  level.nav("img2", {{"rightbtn", "img3"}, {"downbtn", "img1"}});
  level.nav("img3", {{"leftbtn", "img2"}});
  addViews(level);
  addPickUps(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level01

LOCKBOX_SCENE_LEVEL(level01::buildLevel)
