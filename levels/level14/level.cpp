// Level 14's scene: the standard scene `rect_7` with the full sound set, five main views and the
// close-ups img6 to img57, 72 state flags (hit37 and hit72 unused), 42 taken flags and 42 slots.
// The player starts on img2.
#include "level14.h"
#include "scene/module.h"
#include "scene/rows.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace level14 {

using namespace lb::scene;

namespace {

// Pick-ups that take another slot along: the item replaces the carried slot whose inspect view
// it came out of (the combines' items are told by their combines, puzzles.cpp).
void pickUps(LevelBuilder& level) {
  level.item({.name = "itm14", .hides = {"side13"}});
  for (int k = 0; k < 4; ++k)
    level.item({.name = "itm" + std::to_string(28 + k), .hides = {"side" + std::to_string(24 + k)}});
  // The well's lid sts goes with the item it kept.
  level.item({.name = "itm34", .extra = {hide("well1.sts")}});
}

}  // namespace

Level buildLevel() {
  LevelBuilder level(14);
  level.scene("rect_7");
  level.standardViews(5, closeUps(6, 57));
  level.startView("img2");
  level.flags(72, 42);
  level.slots(42);
  level.sounds(SoundSet::Full);
  // The strip img1 - img2 - img3 without wrap; img4 lies below img2, img5 below img3.
  level.nav("img1", {{"rightbtn", "img2"}});
  level.nav("img2", {{"rightbtn", "img3"}, {"leftbtn", "img1"}});
  level.nav("img3", {{"leftbtn", "img2"}});
  level.nav("img4", {{"downbtn", "img2"}});
  level.nav("img5", {{"downbtn", "img3"}});
  // Slots looked at by a tap, from any view (side23 and side40: their combines, puzzles.cpp).
  for (auto [slot, view] : {std::pair{"side3", "img10"}, {"side13", "img17"}, {"side24", "img38"},
                            {"side25", "img39"}, {"side26", "img40"}, {"side27", "img41"}, {"side39", "img51"}})
    level.inspect(slot, view);
  pickUps(level);

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level14

LOCKBOX_SCENE_LEVEL(level14::buildLevel)
