// Level 4: four main views in a row ("img3", "img1", "img2", "img4") with left and right buttons,
// 34 close-ups, 30 slots, twelve dial locks (seven in the scene, five in dial boxes), a set counter
// of four snails, three show clips and the exit door that ends the level by itself.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, holders, water clips, miniatures, dial boxes, exit)
//   views.cpp    the views: hotspots, clue views, props and the redraw of each view from the flags
//   items.cpp    the pick-up rules, inspect slots, the collection view and the combine
//   puzzles.cpp  the release handler's drop tests and the dial locks
//   level.cpp    the scene and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/show_clip.h"

namespace level04 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
// The five dial boxes, each in its close-up and in the main view that shows a copy.
const std::vector<lb::scene::DialBox>& dialBoxes();
// The show clips ani1 .. ani3 of "img19".
const std::vector<lb::scene::ShowClip>& showClips();

void addViews(lb::scene::LevelBuilder& level);
void addPickUps(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level04
