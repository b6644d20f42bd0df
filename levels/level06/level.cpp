// Level 6's scene and its module entry: the standard scene `rect_4` of three main views and the
// close-ups "img4" to "img56" (close-up K at frame K + 16), the full sound set, left and right
// buttons only, 39 slots, the set counter of the ten gate items, the pick-up rules and the four
// inspect slots.
#include "level06.h"
#include "scene/module.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level06 {

using namespace lb::scene;

namespace {

void items(LevelBuilder& level) {
  for (const char* item : {"itm2", "itm3", "itm6", "itm7", "itm11", "itm13", "itm15", "itm16", "itm17", "itm18"})
    level.item({.name = item, .counter = kGateItems});
  // The match comes out of the box side33, the key out of the crown side35.
  level.item({.name = "itm34", .hides = {"side33"}});
  level.item({.name = "itm39", .hides = {"side35"}});

  level.inspect("side12", "img18");
  level.inspect("side27", "img43");
  level.inspect("side33", "img49");
  level.inspect("side35", "img51");
}

}  // namespace

Level buildLevel() {
  LevelBuilder level(6);
  level.scene("rect_4");
  level.standardViews(3, closeUps(4, 56));
  level.flags(85, 50);
  level.slots(39);
  level.counters(1);
  level.sounds(SoundSet::Full);
  // No button leads into "img3": the routed click26 and the gate's hotspot do, once it is open.
  level.nav("img1", {{"leftbtn", "img2"}});
  level.nav("img2", {{"rightbtn", "img1"}});
  level.nav("img3", {{"rightbtn", "img2"}});
  items(level);
  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level06

LOCKBOX_SCENE_LEVEL(level06::buildLevel)
