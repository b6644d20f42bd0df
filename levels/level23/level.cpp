// Level 23's scene: the standard scene `rect_4` with effect sounds only (no click on downbtn),
// four main views and the close-ups img5 to img41, 85 state flags, 50 taken flags (28 in use)
// and 28 slots. Every item fills the slot of its number; itm4 and itm25 also use up the slot
// whose close-up held them.
#include "level23.h"
#include "scene/module.h"
#include "scene/rows.h"

namespace level23 {

using namespace lb::scene;

Level buildLevel() {
  LevelBuilder level(23);
  level.scene("rect_4");
  level.standardViews(4, closeUps(5, 41));
  level.startView("img1");
  level.flags(85, 50);
  level.slots(28);
  level.sounds(SoundSet::EffectsOnly);
  level.clickOn({"rightbtn", "leftbtn", "closebtn"});
  // img1 has no button: gate1 leads from it into img2, gate2 from img2 into img3.
  level.nav("img2", {{"leftbtn", "img4"}, {"downbtn", "img1"}});
  level.nav("img3", {{"downbtn", "img2"}});
  level.nav("img4", {{"rightbtn", "img2"}});
  for (auto [slot, view] : {std::pair{"side1", "img6"}, {"side3", "img9"}, {"side14", "img29"}, {"side23", "img35"},
                            {"side24", "img37"}, {"side27", "img39"}})
    level.inspect(slot, view);
  level.item({.name = "itm4", .hides = {"side3"}});
  level.item({.name = "itm25", .hides = {"side23"}});

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level23

LOCKBOX_SCENE_LEVEL(level23::buildLevel)
