// Level 18: the first panel scene. Three main views in a row (img1 - img2 - img3) with left and
// right buttons, twenty close-ups left by the down button by label lists, twenty-one items in the
// side panel, two unguarded dial locks (gra, pra; pra pays a puzzle coin), five balls set into a
// tree, a rock opened by a rivet and a hammer, a rod pushed into the stick in a close-up overlay,
// a paper clue in another, a pot filled in three stages, and the exit door that ends the level.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name, the overlays' parts and the main-view pictures
//   views.cpp    the views: hotspots, main-view copies, items, holes, and each view's redraw
//   puzzles.cpp  the release handler's drops, the tree's drop set and the two dial locks
//   level.cpp    the panel scene, the two overlays and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level18 {

// A small clip of the level by instance name, with its frame steps.
lb::scene::Obj clip(const std::string& name);
// A main view's picture of a close-up object or an item: no frame steps, takes no tap.
lb::scene::Obj picture(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level18
