// Level 11: three main views in a chain ("img1" -> "img2" -> "img3", each opened by a gate clip,
// the right button stepping back) and forty close-ups (img4 to img43) with 31 items, fifteen dial
// locks and five drop sets. The level ends with side31 dropped on bird1 in img1.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (gates, reveal clips, one-shot clips, key, lids, exit)
//   views.cpp    the views: hotspots, items, props, clue views and the redraw of each view
//   puzzles.cpp  the release handler's drops and the dial locks
//   level.cpp    the scene and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level11 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level11
