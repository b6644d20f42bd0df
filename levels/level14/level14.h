// Level 14: main views "img1" - "img2" - "img3" joined by the arrows (the player starts on img2),
// and two further rooms below them, "img4" under img2 and "img5" under img3, each opened by a
// flag (the five pieces on daihit, the key on key1) and left by the down button; 52 close-ups
// (img6 to img57). 42 items, each on the slot of its number; nine slots open inspect views; twelve
// dial locks (aol, col and part pay puzzle coins), twelve one-shot props, five drop sets, two
// inspect-view combines and the exit drop on eanim in img3.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, item holders, frame-set, gate, one-shot clips,
//                the two-stage well, the lamp, the exit) by instance name
//   views.cpp    the views: hotspots, items, props, clue views, main-view copies and the redraw
//                of each view
//   puzzles.cpp  the release handler's drops, the drop sets and combines, the dial locks
//   level.cpp    the scene, its navigation, inspect slots, pick-up rules and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level14 {

// A small clip of the level, live (its frame steps run), by instance name. "pot" is the prop of
// img23; img3's pot, an item holder of its own class, is "pot of img3".
lb::scene::Obj clip(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level14
