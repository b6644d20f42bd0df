// Level 2: three main views ("img1" to "img3") and 46 close-ups, 40 slots, two stack counters,
// two reusable tools, five drop sets, a gate to the second main view, seven view locks, three
// dial boxes, a collection view of four eggs, and the boat that ends the level.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, props, dial boxes, the gate, the eggs, the boat)
//   views.cpp    the views: hotspots, items, props, clue views and the redraw of each view
//   puzzles.cpp  the stacks, drops, tools, the collection view, the dial locks and the exit
//   level.cpp    the scene and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/gate_clip.h"

namespace level02 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
// The three dial boxes, each in its close-up.
const std::vector<lb::scene::DialBox>& dialBoxes();
// The gate to "img2", in its close-up and in the first main view.
const lb::scene::GateClip& gate();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level02
