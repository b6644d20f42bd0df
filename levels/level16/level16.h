// Level 16: main views "img1" - "img3" joined by the arrows, "img2" below img1 by the down
// button, and "img4", "img5" opened from img3 by click4 and click5 (the down button leads back);
// 44 close-ups (img6 to img51 without img24 and img37). 46 items, each on the slot of its number;
// three slots open inspect views (side7 img15, side18 img26, side43 img49); seventeen dial locks
// with the solved guard (dol, fol and hol pay puzzle coins), fourteen one-shot props (the four
// sockets among them), the drop sets of several forms (the ambu opening piece, the leaf's fixed
// order, the sockets, the reusable tool side41) and the exit drop on edoor in img1.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name
//   views.cpp    the views: hotspots, items, props, clue views, copies and each view's redraw
//   puzzles.cpp  the release handler's drops, drop sets, sockets, tool and the dial locks
//   level.cpp    the scene, its navigation, inspect slots, pick-up rules and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level16 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level16
