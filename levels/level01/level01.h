// Level 1: three main views ("img1" to "img3") and 48 close-ups of one room, 33 items with a slot
// each, three dial locks in the scene, eight dial boxes and an exit behind a chain of drops.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, holders, miniatures, the exit chain, dial boxes)
//   views.cpp    the views: hotspots, items, props, clue views and the redraw of each view
//   items.cpp    the pick-up rules, inspect slots and set counters
//   puzzles.cpp  the release handler's drop tests and the dial locks
//   level.cpp    the scene and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"

namespace level01 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
// The eight dial boxes, each in its close-up.
const std::vector<lb::scene::DialBox>& dialBoxes();
const lb::scene::DialBox& dialBox(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPickUps(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level01
