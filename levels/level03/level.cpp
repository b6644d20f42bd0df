// Level 3's scene: the standard scene `rect_4` with the full sound set, four main views and the
// close-ups img5 to img21 and img23 to img50, 63 state flags, 30 items and slots, one set counter.
#include "level03.h"
#include "scene/module.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level03 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(3);
  level.scene("rect_4");
  level.standardViews(4, closeUps(5, 50, {22}));  // frame 42 holds no view that anything leads to
  level.startView("img1");
  level.flags(63, 30);
  level.slots(30);
  level.counters(1);
  level.sounds(SoundSet::Full);
  // img1 has no movement button: img2 lies behind the gate's hotspot.
  level.nav("img2", {{"rightbtn", "img4"}, {"downbtn", "img1"}});
  level.nav("img3", {{"downbtn", "img2"}});
  level.nav("img4", {{"leftbtn", "img2"}});
  level.inspect("side16", "img35");
  // The four balls count up on their pick-ups (and down on door11).
  for (int k = 19; k <= 22; ++k) level.item({.name = "itm" + std::to_string(k), .counter = 0});

  addViews(level);
  addPuzzles(level);
  // Copies that the kinds draw in the main views (socket parts and indicators, lock pieces, faces),
  // laid out next to the hotspot of the close-up that they copy.
  addBeside(level, {
                       {"img1", "click16", {"skull1", "skull2", "red"}},
                       {"img1", "click17", {"skull3", "blue"}},
                       {"img1", "click18", {"skull4", "skull5", "skull6", "yell"}},
                       {"img2", "click29", {"st1"}},
                       {"img2", "click30", {"st2"}},
                       {"img2", "click31", {"st3"}},
                       {"img2", "click32", {"st4"}},
                       {"img3", "click42", {"face01"}},
                       {"img3", "click43", {"face02"}},
                   });
  return level.build();
}

}  // namespace level03

LOCKBOX_SCENE_LEVEL(level03::buildLevel)
