// Level 34's scene: the standard scene `gamekjhbddgfd_4` with effect sounds only, five main views
// and 35 close-ups, 58 state flags, 38 taken flags and 38 slots. Every item fills the slot of its
// number.
#include "level34.h"
#include "scene/module.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level34 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(34);
  level.scene("gamekjhbddgfd_4");
  level.standardViews(5, closeUps(6, 42, {13, 17}));
  level.startView("img1");
  level.flags(58, 38);
  level.slots(38);
  level.sounds(SoundSet::EffectsOnly);
  level.nav("img1", {{"rightbtn", "img2"}, {"leftbtn", "img4"}});
  level.nav("img2", {{"rightbtn", "img3"}, {"leftbtn", "img1"}});
  level.nav("img3", {{"leftbtn", "img2"}});
  level.nav("img4", {{"rightbtn", "img1"}});
  level.nav("img5", {{"downbtn", "img1"}});
  // side8 opens the combine's view img15 (inspect_combine adds its tap); the matchbox side29
  // opens img36, and itm30 that comes out of it takes it away.
  level.inspect("side29", "img36");
  level.item({.name = "itm30", .hides = {"side29"}});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level34

LOCKBOX_SCENE_LEVEL(level34::buildLevel)
