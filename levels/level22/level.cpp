// Level 22's scene: the standard scene `rect_9` with effect sounds only, two main views and the
// close-ups img3 to img37, 85 state flags, 41 taken flags (29 in use) and 29 slots. Every item
// fills the slot of its number; four take the place of the slot whose close-up held them.
#include "level22.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level22 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(22);
  level.scene("rect_9");
  level.standardViews(2, closeUps(3, 37));
  level.startView("img1");
  level.flags(85, 41);
  level.slots(29);
  level.sounds(SoundSet::EffectsOnly);
  // img1 has no button: its way to img2 is click2 (views.cpp).
  level.nav("img2", {{"downbtn", "img1"}});
  // Slots looked at by a tap (side10 and the six pieces open theirs through puzzles.cpp).
  for (auto [slot, view] : {std::pair{"side7", "img10"}, {"side8", "img11"}, {"side13", "img16"}, {"side17", "img20"},
                            {"side18", "img21"}, {"side21", "img26"}, {"side23", "img30"}})
    level.inspect(slot, view);
  for (auto [item, slot] : {std::pair{"itm8", "side7"}, {"itm14", "side13"}, {"itm18", "side17"}, {"itm22", "side21"}})
    level.item({.name = item, .hides = {slot}});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level22

LOCKBOX_SCENE_LEVEL(level22::buildLevel)
