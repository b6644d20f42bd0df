// Level 17: the start view "img1" has no navigation buttons; the gate gate1 of close-up img18
// leads on to "img3", which joins "img2" by the arrows and goes down to img1. 46 close-ups (img4
// to img49), 30 items each on the slot of its number, three set counters, the scene's dial lock
// bol (with the cycling pointer arr and the button btn1), eight dial boxes (col and dol pay
// puzzle coins, as bol does), the pumpkin assembled from five parts in img49, the exit door edoor
// in img48 and the exit animation eanim in img3.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (reveal clips, holders, one-shot clips, the
//                gate, the pumpkin and its copy, the exit door and animation) and the dial boxes
//   views.cpp    the views: hotspots, items, props, the collection view, main-view copies and
//                the redraw of each view
//   puzzles.cpp  the release handler's drops, the tools, the counted sets, the pumpkin, the
//                scene lock bol and the pointer
//   level.cpp    the scene, its navigation, inspect slots, pick-up rules and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"

namespace level17 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
// img3's pumpkin: the same stages as img49's, but it never offers itm30 (only a picture of it).
lb::scene::Obj mainViewPumpkin();
const std::vector<lb::scene::DialBox>& dialBoxes();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level17
