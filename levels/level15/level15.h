// Level 15: five main views joined as a climb: "img1" - "img2" by the arrows, the up button of
// img1 to "img3", the up button of img3 to "img4", and the routed hotspot click33 of img4 to
// "img5" once the hol lock is open; the down button goes back one step (img5 - img4 - img3 -
// img1). 47 close-ups (img6 to img52; img40, img51 and img52 are opened by slot taps). 37 items,
// each on the slot of its number; eleven of them are parts that the collection view img51 turns
// into the whole item itm22. Twelve dial locks (aol, col and gol pay puzzle coins), the props and
// click-to-reveal flies and bananas, four drop sets, and the exit drop on edoor in img4.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, item holders, show, chain and exit clips) by name
//   views.cpp    the views: hotspots, items, props, clue views, copies and their redraws
//   puzzles.cpp  the release handler's drops and drop sets, the dial locks, the collection view
//   level.cpp    the scene, its navigation, inspect slots, pick-up rules and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level15 {

// A small clip of the level, live (its frame steps run), by instance name. "wood1" is the prop of
// img9; img35's wood1, a reveal clip of its own class, is "wood1 of img35".
lb::scene::Obj clip(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level15
