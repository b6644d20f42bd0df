// Level 35's scene: the standard scene `rect_24` with the effects-only sound set (no click sound
// in use: navigation, hotspots and slot taps are silent), five main views and the close-ups img6
// to img41, 85 state flags, 55 taken flags and 22 slots. Its level timeline rests on frames 1, 6
// and 11, "gover" on 16. Every item fills the slot of its number; itm19 also takes side18, the
// slot it came out of.
#include "level35.h"
#include "scene/module.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level35 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(35);
  level.scene("rect_24");
  level.tables().startFrame = 6;
  level.tables().gameFrame = 11;
  level.tables().goverFrame = 16;
  level.standardViews(5, closeUps(6, 41));
  level.startView("img2");
  level.flags(85, 55);
  level.slots(22);
  level.sounds(SoundSet::EffectsOnly);
  level.clickOn({});
  level.nav("img1", {{"rightbtn", "img2"}});
  level.nav("img2", {{"leftbtn", "img1"}, {"rightbtn", "img3"}});
  level.nav("img3", {{"leftbtn", "img2"}, {"rightbtn", "img4"}});
  level.nav("img4", {{"leftbtn", "img3"}, {"rightbtn", "img5"}});
  level.nav("img5", {{"leftbtn", "img4"}});
  // The paper is looked at in img35, the apple in img37, from any view.
  level.inspect("side16", "img35");
  level.inspect("side18", "img37");
  level.item({.name = "itm19", .hides = {"side18"}});
  // Nine clips placed on the level timeline that no code addresses (not the scene's clips of the
  // same names): pictures at rest on their first frames, standing in the free parts of the bottom
  // band.
  for (const char* name : {"fire1", "fire2", "fire3", "fire4", "fire5", "click8", "itm25", "fly", "stone1"}) {
    Obj o = still(name, "picture", 1);
    o.w = o.h = 34;
    level.timelinePicture(std::move(o));
  }

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level35

LOCKBOX_SCENE_LEVEL(level35::buildLevel)
