// Level 15's scene: the standard scene `rect_4` with the full sound set, five main views and the
// close-ups img6 to img52, 66 state flags, 37 taken flags and 37 slots. The player starts on img1.
#include "level15.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level15 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(15);
  level.scene("rect_4");
  level.standardViews(5, closeUps(6, 52));
  level.startView("img1");
  level.flags(66, 37);
  level.slots(37);
  level.sounds(SoundSet::Full);
  // The climb: img1 - img2 by the arrows; the up buttons (views.cpp) and click33 lead upwards,
  // the down button one step back.
  level.nav("img1", {{"rightbtn", "img2"}});
  level.nav("img2", {{"leftbtn", "img1"}});
  level.nav("img3", {{"downbtn", "img1"}});
  level.nav("img4", {{"downbtn", "img3"}});
  level.nav("img5", {{"downbtn", "img4"}});
  // Slots looked at by a tap, from any view (side9..side19: the collection view, puzzles.cpp).
  level.inspect("side30", "img40");
  level.inspect("side33", "img52");
  // The matches come out of the matchbox: its slot goes with them.
  level.item({.name = "itm34", .hides = {"side33"}});
  // itm35 lies in img47 from the start, but a tap takes it only once the fire burns.
  level.item({.name = "itm35", .needs = {{"hit62", 1}}});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level15

LOCKBOX_SCENE_LEVEL(level15::buildLevel)
