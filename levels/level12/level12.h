// Level 12: three main views in a row ("img3", "img1", "img2" from left to right) with left and
// right buttons only, 34 close-ups in play, a bag (side1) that gathers twenty items and is used
// whole on the egg, five armed dial locks and an exit clip started by the last drop.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (doors, reveal clips, egg clip, exit clip) and still objects
//   views.cpp    the views: hotspots, items, props, clue views and the redraw of each view
//   puzzles.cpp  the release handler's drops, the bag and the five dial locks
//   level.cpp    the scene and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level12 {

// An object of the level by instance name: a small clip with its frame steps, or a still object.
lb::scene::Obj clip(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level12
