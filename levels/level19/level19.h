// Level 19: a panel scene of three main views (img1, img2 and, behind the door of three discs,
// img3) and twenty close-ups, left by the close button `clsbtn` by close-up marks. Seventeen items
// fill the slots sid1 .. sid17 of the side panel; four of them lie under a drawer or a cover until
// it opens. Five dial locks (ro, blo, clo and num armed and frozen once solved, sy unguarded; ro,
// blo and num pay a puzzle coin), the stones, the discs, the leaves and the fixed-order egg
// target, a paper clue read in a close-up overlay, and the exit door `dorlst`, which ends the level.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name and the main views' pictures
//   views.cpp    the views: hotspots, items, covers, and each view's redraw from the flags
//   puzzles.cpp  the release handler's drops, the four drop sets and the five dial locks
//   level.cpp    the panel scene, the paper overlay and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level19 {

// A small clip of a close-up by instance name, with its frame steps.
lb::scene::Obj clip(const std::string& name);
// An object of a main view: a picture that only rests where the view poses it (a name that
// stands in a close-up too is a separate object here), or the door with its hotspot.
lb::scene::Obj mainObject(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level19
