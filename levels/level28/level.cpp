// Level 28's scene: the standard scene `gamekjhbddgfd_5` with effect sounds only, five main views
// and the close-ups img6 to img51 (img21 holds nothing that is reached and is not built), 70 state
// flags, 45 taken flags (35 in use) and 35 slots. Every item fills the slot of its number; five
// take the place of the slot whose inspect view held them.
#include "level28.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level28 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(28);
  level.scene("gamekjhbddgfd_5");
  level.standardViews(5, closeUps(6, 51, {21}));
  level.startView("img1");
  level.flags(70, 45);
  level.slots(35);
  level.sounds(SoundSet::EffectsOnly);
  // img3 leads on to img4 by its step button (views.cpp), not by an arrow.
  level.nav("img1", {{"rightbtn", "img3"}});
  level.nav("img2", {{"downbtn", "img1"}});
  level.nav("img3", {{"leftbtn", "img1"}});
  level.nav("img4", {{"rightbtn", "img5"}, {"downbtn", "img3"}});
  level.nav("img5", {{"leftbtn", "img4"}});
  // side8's inspect view is its combine's (puzzles.cpp).
  for (auto [slot, view] : {std::pair{"side15", "img27"}, {"side22", "img34"},
                            {"side27", "img40"}, {"side30", "img46"}, {"side31", "img47"}, {"side34", "img51"}})
    level.inspect(slot, view);
  // Container pick-ups: the item takes the place of the slot whose inspect view held it.
  for (auto [item, slot] : {std::pair{"itm16", "side15"}, {"itm32", "side30"},
                            {"itm33", "side31"}, {"itm35", "side34"}})
    level.item({.name = item, .hides = {slot}});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level28

LOCKBOX_SCENE_LEVEL(level28::buildLevel)
