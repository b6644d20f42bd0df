// Level 9's scene: the standard scene `rect_3` with the full sound set, two main views with the
// down button only, the close-ups img3 to img33 (close-up K at frame K + 12), 80 state flags (43
// in use), 40 taken flags and 31 slots.
#include "level09.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level09 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(9);
  level.scene("rect_3");
  level.standardViews(2, closeUps(3, 33));
  level.startView("img1");
  level.flags(80, 40);
  level.slots(31);
  level.sounds(SoundSet::Full);
  // img1 is a hub left only by its hotspots; the down button leads from img2 back to it.
  level.nav("img2", {{"downbtn", "img1"}});
  // Three carried slots are looked at by tapping them (side29's view is the combine's).
  level.inspect("side5", "img8");
  level.inspect("side17", "img22");

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level09

LOCKBOX_SCENE_LEVEL(level09::buildLevel)
