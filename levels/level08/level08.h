// Level 8: main views "img1" and "img2" joined by the right and left buttons, "img3" behind the
// gate box of img19 (its down button returns to img1), and 63 close-ups (img4 to img66). 41
// slots, 30 of them ever shown, among them the composite slot side40 that gathers eight parts;
// the scene lock of img8 and eleven dial boxes, three paying puzzle coins; the set counter of
// five pieces and the stack counter of four. The level ends with the exit key of img66, the exit
// door of img2 and the exit animation.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, one-shot and chain clips, the five pieces, the
//                miniatures, exit key, exit door, exit animation) and the eleven dial boxes
//   views.cpp    the views: hotspots, items, props, clue views, main-view copies and the redraw
//                of each view
//   puzzles.cpp  the release handler's drops, the stack, the scene lock and where the boxes stand
//   level.cpp    the scene, its pick-up rules, the composite slot and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"

namespace level08 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
// The eleven dial boxes, each with its close-up and the main view that shows a picture of it.
const std::vector<lb::scene::DialBox>& dialBoxes();
// Every dial has ten settings and comes round to the first after the last.
inline constexpr int kDialFrames = 10;

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level08
