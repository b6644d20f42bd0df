// Level 7's scene: the standard scene `rect_5` with the full sound set, three main views and the
// close-ups img5 to img51, 55 state flags in use, 33 items and slots, the flower counter.
#include "level07.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level07 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(7);
  level.scene("rect_5");
  level.standardViews(3, closeUps(5, 51));
  level.startView("img1");
  level.flags(85, 50);
  level.slots(33);
  level.counters(1);
  level.sounds(SoundSet::Full);
  // Down only: img3 to img1, img2 to img1, img1 to img2. img3 is reached through click26.
  level.nav("img1", {{"downbtn", "img2"}});
  level.nav("img2", {{"downbtn", "img1"}});
  level.nav("img3", {{"downbtn", "img1"}});
  level.inspect("side8", "img12");
  level.inspect("side9", "img15");
  level.inspect("side12", "img17");
  level.inspect("side16", "img24");
  level.inspect("side27", "img40");
  // The four flowers count up as they are picked up; itm11 comes out of the carried side9.
  for (int k = 4; k <= 7; ++k) level.item({.name = "itm" + std::to_string(k), .counter = 0});
  level.item({.name = "itm11", .hides = {"side9"}});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level07

LOCKBOX_SCENE_LEVEL(level07::buildLevel)
