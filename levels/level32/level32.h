// Level 32: a silent panel scene with one view per frame (view imgK at frame K + 1): the shore
// (img1), the cliff (img2) and the cave (img3) as main views and eighteen close-ups. On the shore
// only the five close-ups that hold the rope and the planks open; the rope on the water and the
// four planks on it make a raft, which opens the shore's six other hotspots. Then a chain of item
// exchanges, two unguarded dial locks behind which the feather and the hammer lie, three stars
// that open the box of the final key, and the exit lock in img21, whose last frame ends the level.
// Seventeen items fill the slots side1 .. side17 of the side panel.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name and the pictures the main views show
//   views.cpp    the views: hotspots, pictures, items and each view's redraw
//   puzzles.cpp  the release handler's drops, the raft, the stars and the two dial locks
//   level.cpp    the panel scene and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level32 {

// A small clip of the level by instance name, with its frame steps.
lb::scene::Obj clip(const std::string& name);
// A picture in a main view of an item or part that lies elsewhere: no frame steps, takes no tap.
lb::scene::Obj picture(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level32
