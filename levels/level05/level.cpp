// Level 5's scene and its module entry: the standard scene `rect_13`, held by the level timeline
// as `game_mc`, with three main views and the close-ups "img4" to "img58", the full sound set and
// the down-only navigation.
#include "level05.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level05 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(5);
  level.scene("rect_13", "game_mc");
  level.standardViews(3, closeUps(4, 58));
  level.flags(85, 50);
  // gameFinish, and the swap board's solved marker: 0 (false) on every load.
  level.fields({"puzzlesolved1", "gameFinish"});
  level.slots(40);
  level.counters(1);
  level.sounds(SoundSet::Full);
  // No button leads into "img2": the gate's hotspot does, once it is open.
  level.nav("img1", {{"downbtn", "img3"}});
  level.nav("img2", {{"downbtn", "img1"}});
  level.nav("img3", {{"downbtn", "img1"}});
  addViews(level);
  addPuzzles(level);
  addExit(level);
  return level.build();
}

}  // namespace level05

LOCKBOX_SCENE_LEVEL(level05::buildLevel)
