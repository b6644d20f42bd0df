// Level 24's scene: the standard scene `rect_3` with effect sounds of which only the pick-up sound
// plays, four main views and the close-ups img5 to img43, 85 state flags, 55 taken flags and 25
// slots (side15 is never shown). Every item fills the slot of its number; the lights count up
// the light counter, the water items the water counter.
#include "level24.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level24 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(24);
  level.scene("rect_3");
  level.standardViews(4, closeUps(5, 43));
  level.startView("img2");
  level.flags(85, 55);
  level.slots(25);
  level.counters(2);
  level.sounds(SoundSet::EffectsOnly);
  level.clickOn({});  // neither the arrows nor the close button play the click
  level.nav("img1", {{"rightbtn", "img2"}});
  level.nav("img2", {{"leftbtn", "img1"}, {"rightbtn", "img3"}});
  level.nav("img3", {{"leftbtn", "img2"}});
  level.nav("img4", {{"downbtn", "img3"}});
  level.inspect("side17", "img27");
  for (int item : {4, 5, 6, 7, 8, 9}) level.item({.name = itemName(item), .counter = 0});
  for (int item : {19, 21, 22, 23, 24}) level.item({.name = itemName(item), .counter = 1});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level24

LOCKBOX_SCENE_LEVEL(level24::buildLevel)
