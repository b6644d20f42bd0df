// Level 10's scene: the standard scene `gamek_6` with the full sound set, four main views and the
// close-ups img5 to img38, 60 state flags, 50 taken flags, 34 slots.
#include "level10.h"
#include "scene/module.h"
#include "scene/objects.h"
#include "scene/rows.h"

namespace level10 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(10);
  level.scene("gamek_6");
  level.standardViews(4, closeUps(5, 38));
  level.startView("img1");
  level.flags(60, 50);
  level.slots(34);
  level.sounds(SoundSet::Full);
  // The strip img3 - img1 - img2; img4 lies below img1 (click4 leads down, downbtn back).
  level.nav("img1", {{"rightbtn", "img2"}, {"leftbtn", "img3"}});
  level.nav("img2", {{"leftbtn", "img1"}});
  level.nav("img3", {{"rightbtn", "img1"}});
  level.nav("img4", {{"downbtn", "img1"}});
  level.inspect("side13", "img17");
  // A picture on the level timeline that nothing touches (it stands in the free part of the
  // bottom band).
  Obj ad = still("myIngameAd", "picture", 1);
  ad.w = 160;
  ad.h = 40;
  level.timelinePicture(ad);

  addViews(level);
  addPuzzles(level);
  addItemSteps(level);
  return level.build();
}

}  // namespace level10

LOCKBOX_SCENE_LEVEL(level10::buildLevel)
