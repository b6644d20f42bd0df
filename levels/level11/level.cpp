// Level 11's scene: the standard scene `rect_6` with the full sound set, three main views in a
// right-only chain and the close-ups img4 to img43, 59 state flags in use, 31 items and slots.
#include "level11.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level11 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(11);
  level.scene("rect_6");
  level.standardViews(3, closeUps(4, 43));
  level.startView("img1");
  level.flags(80, 40);
  level.slots(31);
  level.sounds(SoundSet::Full);
  // The right button only steps back; the way on is through the gates.
  level.nav("img1", {});
  level.nav("img2", {{"rightbtn", "img1"}});
  level.nav("img3", {{"rightbtn", "img2"}});
  level.inspect("side29", "img41");

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level11

LOCKBOX_SCENE_LEVEL(level11::buildLevel)
