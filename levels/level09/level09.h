// Level 9: the hub "img1" (no navigation button) and "img2" (opened by click2, left by the down
// button), and the close-ups img3 to img33. Thirty-one items, each to the slot of its number; six
// dial locks (five frozen once solved, gol unguarded inside a clip nested in img26's clip; aol,
// dol and gol pay puzzle coins), four click steppers with target frames (roun, and lin1 .. lin3
// stepped by their buttons), two fixed-order pairs, the interchangeable sockets of img13, sets of
// three, four and five slots and the combine of img32. The exit door of img33 sends the scene
// back to img2, which plays the exit animation.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, holders, the two-stage flower and net, the pump
//                clips, the steppers' show clips, the nested lock, exit door and animation)
//   views.cpp    the views: hotspots, items, the main views' pictures and each view's redraw
//   puzzles.cpp  the release handler's drops, the sockets, drop sets, combine, locks, steppers
//   level.cpp    the scene, its navigation and slots, and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level09 {

// An object of the level by instance name: a small clip with its frame steps, or a still object.
lb::scene::Obj clip(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level09
