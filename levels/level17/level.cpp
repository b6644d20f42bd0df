// Level 17's scene: the standard scene `rect_6` with the full sound set, three main views and the
// close-ups img4 to img49, 85 state flags, 50 taken flags (30 in use), 30 slots, three counters.
#include "level17.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level17 {

using namespace lb::scene;

namespace {

// Counted pick-ups: itm5..itm8 on countNum, itm9..itm12 on countNum1, the lids' itm23..itm26 on
// countNum2; itm20 comes out of the bottle and takes side19's place.
void pickUps(LevelBuilder& level) {
  for (auto [from, to, counter] : {std::tuple{5, 8, 0}, {9, 12, 1}, {23, 26, 2}})
    for (int k = from; k <= to; ++k) level.item({.name = itemName(k), .counter = counter});
  level.item({.name = "itm20", .hides = {"side19"}});
}

}  // namespace

Level buildLevel() {
  LevelBuilder level(17);
  level.scene("rect_6");
  level.standardViews(3, closeUps(4, 49));
  level.startView("img1");
  level.flags(85, 50);
  level.slots(30);
  level.counters(3);
  level.sounds(SoundSet::Full);
  // img1 shows no button: the way on is click18 (views.cpp).
  level.nav("img2", {{"rightbtn", "img3"}});
  level.nav("img3", {{"leftbtn", "img2"}, {"downbtn", "img1"}});
  // Slots looked at by a tap, from any view (side9..side12 open the collection view, views.cpp).
  for (auto [slot, view] : {std::pair{"side14", "img26"}, {"side19", "img36"}, {"side20", "img37"}})
    level.inspect(slot, view);
  pickUps(level);

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level17

LOCKBOX_SCENE_LEVEL(level17::buildLevel)
