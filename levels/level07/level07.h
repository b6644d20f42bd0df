// Level 7: three main views ("img1" to "img3") behind the down button and 47 close-ups (img5 to
// img51), 33 items with a slot each. img3 lies behind the gate of img26. The level ends with a
// close-up door in img51 that returns to img2, where the exit door and the exit animation play.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, holder, miniature, bond, switch, dial boxes, exit)
//   views.cpp    the views: hotspots, items, props, clue views and the redraw of each view
//   puzzles.cpp  the release handler's drops, the flower lock, the staged lock and the dial boxes
//   level.cpp    the scene and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"

namespace level07 {

// A small clip of the level, live (its frame steps run), by instance name. Main views show the
// same clips as their close-ups, posed from the same flags.
lb::scene::Obj clip(const std::string& name);
const std::vector<lb::scene::DialBox>& dialBoxes();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level07
