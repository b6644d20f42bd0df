// Level 6: three main views ("img1" to "img3"; the third behind the gate gate1, which opens when
// the ten counted gate items lie on it) and 53 close-ups ("img4" to "img56"), 39 items with a slot
// each, thirteen dial boxes and one scene-held dial lock, a click stepper, seven candles lit by a
// match, a photo frame that gives its photo back, and an exit door that ends the level itself.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, holders, miniatures, gates, the fire chain, the
//                exit door) and the thirteen dial boxes
//   views.cpp    the views: hotspots, items, props, clue views and the redraw of each view
//   puzzles.cpp  the release handler's drop tests, the scene's lock, the stepper, the photo frame
//   level.cpp    the scene, its pick-up rules and inspect slots, and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/gate_clip.h"

namespace level06 {

// Set counter 0 (countNum in txt): the ten gate items, up as picked, down as laid on gate1.
constexpr int kGateItems = 0;

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
// The gate clips: gate1 before "img3", and the fish of "img1" that opens the way to "img29".
const lb::scene::GateClip& gate(const std::string& name);
// The thirteen dial boxes; views[0] is the close-up, views[1] the main view that shows it too.
const std::vector<lb::scene::DialBox>& dialBoxes();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level06
