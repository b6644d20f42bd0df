// Level 13: four main views in a row ("img1" .. "img4") with left and right buttons only and the
// close-ups img5 to img39. Twenty-six items fill thirteen slots by the level's own table: five
// stack slots (four of two items, one of ten) and eight single slots. Each full stack of two
// completes a face; the four faces arm the first of six armed dial locks; a click stepper, the
// stone, the pots and the eggs bring out the rest, and the exit key dropped in img4 plays the exit.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, one-shot clips, doors, the egg display, exit)
//   views.cpp    the views: hotspots, items, pictures, clue views and each view's redraw
//   puzzles.cpp  the release handler's drops, the five stacks, the dial locks, stepper and stone
//   level.cpp    the scene, its slots by item and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level13 {

// An object of the level by instance name: a small clip with its frame steps, or a still object.
lb::scene::Obj clip(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level13
