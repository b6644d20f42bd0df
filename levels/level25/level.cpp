// Level 25's scene and its module entry: the standard scene `rect_5` with two main views and the
// close-ups img3 to img15 (close-up K at frame K + 12), 85 state flags, 50 taken flags, fourteen
// slots and the star counter. Of the effect sounds only the pick-up sound plays: no button clicks.
#include "level25.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level25 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(25);
  level.scene("rect_5");
  level.standardViews(2, closeUps(3, 15));
  level.startView("img1");
  level.flags(85, 50);
  level.slots(14);
  level.counters(1);
  level.sounds(SoundSet::EffectsOnly);
  level.clickOn({});
  // img1 is left only by its hotspots and, once open, the gate's; the down button leads back.
  level.nav("img2", {{"downbtn", "img1"}});
  for (int k = 1; k <= kStars; ++k) level.item({.name = itemName(k), .counter = kStarCounter});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level25

LOCKBOX_SCENE_LEVEL(level25::buildLevel)
