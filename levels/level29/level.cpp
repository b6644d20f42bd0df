// Level 29's scene: the standard scene `gamekjhbddgfd_4` with effect sounds only, three main views
// and the close-ups img4 to img42, 75 state flags, 40 taken flags (items 7 to 11 and 38 to 40 do
// not exist) and 37 slots. Every item fills the slot of its number; the stage machine's parts
// give side7 to side11 (puzzles.cpp).
#include "level29.h"
#include "scene/module.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level29 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(29);
  level.scene("gamekjhbddgfd_4");
  level.standardViews(3, closeUps(4, 42));
  level.startView("img2");
  level.flags(75, 40);
  level.slots(37);
  level.sounds(SoundSet::EffectsOnly);
  level.nav("img1", {{"downbtn", "img2"}});
  level.nav("img2", {{"downbtn", "img1"}});
  level.nav("img3", {{"downbtn", "img2"}});
  // The paper is looked at in img13 from any view.
  level.inspect("side12", "img13");
  // Either water clip loses its net once both of its items are taken.
  for (const char* item : {"itm19", "itm20"})
    level.item({.name = item, .extra = {when(all({taken(19), taken(20)}), {hide("water.nett")})}});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level29

LOCKBOX_SCENE_LEVEL(level29::buildLevel)
