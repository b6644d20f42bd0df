// Level 16's scene: the standard scene `rect_10` with the full sound set, five main views and the
// close-ups img6 to img51 (no img24, img37), 85 state flags (hit23 and hit62 unused), 46 taken
// flags and 46 slots. The player starts on img1.
#include "level16.h"
#include "scene/module.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level16 {

using namespace lb::scene;

namespace {

// Pick-ups that take a carried slot along: the last of the three irons' items takes side7 (the
// leaf's inspect slot), itm44 takes side43 (the bowl's).
void pickUps(LevelBuilder& level) {
  for (int k = 11; k <= 13; ++k)
    level.item({.name = itemName(k), .extra = {when(all({taken(11), taken(12), taken(13)}), {hideSlots({"side7"})})}});
  level.item({.name = "itm44", .hides = {"side43"}});
}

}  // namespace

Level buildLevel() {
  LevelBuilder level(16);
  level.scene("rect_10");
  level.standardViews(5, closeUps(6, 51, {24, 37}));
  level.startView("img1");
  level.flags(85, 46);
  level.slots(46);
  level.sounds(SoundSet::Full);
  level.nav("img1", {{"rightbtn", "img3"}, {"downbtn", "img2"}});
  level.nav("img2", {{"downbtn", "img1"}});
  level.nav("img3", {{"leftbtn", "img1"}});
  level.nav("img4", {{"downbtn", "img3"}});
  level.nav("img5", {{"downbtn", "img3"}});
  for (auto [slot, view] : {std::pair{"side7", "img15"}, {"side18", "img26"}, {"side43", "img49"}})
    level.inspect(slot, view);
  pickUps(level);

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level16

LOCKBOX_SCENE_LEVEL(level16::buildLevel)
