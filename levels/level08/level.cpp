// Level 8's scene: the standard scene `rect_4` with the full sound set, three main views and the
// close-ups img4 to img66, 85 state flags (61 in use), 50 taken flags, 41 slots, two counters.
#include "level08.h"
#include "scene/kinds/state_display_clip.h"
#include "scene/module.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level08 {

using namespace lb::scene;

namespace {

// The composite slot side40: its parts side32 .. side39 are drawn from itmtaken32 .. itmtaken39
// when it is created with the set-up; each pick-up of itm32 .. itm39 then shows its own part
// and the slot. The parts stand in two rows of four bars inside the slot's tile.
void compositeSlot(LevelBuilder& level) {
  StateDisplayClip slot{.name = "side40", .className = "side40_38"};
  for (int k = 32; k <= 39; ++k) slot.parts.push_back({"side" + std::to_string(k), "itmtaken" + std::to_string(k)});
  Obj drawing = slot.obj();
  for (std::size_t i = 0; i < drawing.children.size(); ++i)
    drawing.children[i].place = lb::Rect{2 + static_cast<double>(i % 4) * 8.5, 3 + static_cast<double>(i / 4) * 16, 7, 14};
  level.slotDrawing("side40", std::move(drawing));
  for (int k = 32; k <= 39; ++k)
    level.item({.name = "itm" + std::to_string(k), .slot = "side40", .extra = {show("side40.side" + std::to_string(k))}});
}

}  // namespace

Level buildLevel() {
  LevelBuilder level(8);
  level.scene("rect_4");
  level.standardViews(3, closeUps(4, 66));
  level.startView("img1");
  level.flags(85, 50);
  level.slots(41);
  level.counters(2);
  level.sounds(SoundSet::Full);
  level.nav("img1", {{"rightbtn", "img2"}});
  level.nav("img2", {{"leftbtn", "img1"}});
  level.nav("img3", {{"downbtn", "img1"}});
  // The pipe and the paper are looked at by tapping their slots, from any view.
  level.inspect("side20", "img33");
  level.inspect("side21", "img34");
  // The five pieces count up as they are picked up; itm21 comes out of the carried pipe.
  for (int k = 10; k <= 14; ++k) level.item({.name = "itm" + std::to_string(k), .counter = 0});
  level.item({.name = "itm21", .hides = {"side20"}});
  compositeSlot(level);

  // The boxes first, so that the exit door's start stays img2's last step.
  addPuzzles(level);
  addViews(level);
  return level.build();
}

}  // namespace level08

LOCKBOX_SCENE_LEVEL(level08::buildLevel)
