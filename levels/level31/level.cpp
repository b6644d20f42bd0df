// Level 31's scene: the standard scene `yijlhkhjvlhkvsam_17` with effect sounds only, three main
// views and 36 close-ups, 59 state flags, 41 taken flags and 39 slots (side15 to side19 are never
// shown), one stack counter. Items fill the slot of their number except itm16 (side11), itm17
// (side12), itm18 (side13), itm19 (side14) and the six fruits (side10, puzzles.cpp).
#include "level31.h"
#include "scene/module.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level31 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(31);
  level.scene("yijlhkhjvlhkvsam_17");
  level.standardViews(3, closeUps(4, 42, {13, 15, 16}));
  level.startView("img1");
  level.flags(59, 41);
  level.slots(39);
  level.sounds(SoundSet::EffectsOnly);
  level.nav("img1", {{"downbtn", "img2"}});
  level.nav("img2", {{"downbtn", "img1"}});
  level.nav("img3", {{"downbtn", "img1"}});
  // The three containers are opened in their inspect views; the clue slot side32 shows img40.
  level.inspect("side1", "img8");
  level.inspect("side2", "img9");
  level.inspect("side3", "img10");
  level.inspect("side32", "img40");
  level.item({.name = "itm16", .slot = "side11"});
  level.item({.name = "itm17", .slot = "side12"});
  level.item({.name = "itm18", .slot = "side13"});
  level.item({.name = "itm19", .slot = "side14"});
  // itm9 waits for the three stones and itm31 for side30; a tap before takes nothing.
  level.item({.name = "itm9", .needs = all({"hit7", "hit8", "hit9"})});
  level.item({.name = "itm31", .needs = all({"hit36"})});
  level.item({.name = "itm33", .hides = {"side32"}});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level31

LOCKBOX_SCENE_LEVEL(level31::buildLevel)
