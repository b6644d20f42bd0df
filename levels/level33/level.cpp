// Level 33's scene: the standard scene `yijlhkhjvlhkvsam_21` with the silent sound set, four main
// views and the close-ups img5 to img41, 60 state flags, 41 taken flags (items 30 to 41 do not
// exist) and 29 slots. Every item fills the slot of its number.
#include "level33.h"
#include "scene/module.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level33 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(33);
  level.scene("yijlhkhjvlhkvsam_21");
  level.standardViews(4, closeUps(5, 41));
  level.startView("img1");
  level.flags(60, 41);
  level.slots(29);
  level.sounds(SoundSet::Silent);
  level.nav("img1", {{"rightbtn", "img3"}, {"leftbtn", "img4"}});
  level.nav("img2", {{"downbtn", "img1"}});
  level.nav("img3", {{"leftbtn", "img1"}});
  level.nav("img4", {{"rightbtn", "img1"}});
  // The pot's seed and the ball's key are looked at larger from any view; each goes with the item
  // that comes out of its use.
  level.inspect("side24", "img13");
  level.inspect("side19", "img35");
  level.item({.name = "itm6", .hides = {"side24"}});
  level.item({.name = "itm20", .hides = {"side19"}});
  // The five pieces are taken only once the start button has been pressed.
  for (int k = 25; k <= 29; ++k) level.item({.name = itemName(k), .needs = all({"hit52"})});

  addViews(level);
  addPuzzles(level);
  addExit(level);
  return level.build();
}

}  // namespace level33

LOCKBOX_SCENE_LEVEL(level33::buildLevel)
