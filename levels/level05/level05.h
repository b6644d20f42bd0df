// Level 5: three main views ("img1" to "img3") joined by the down button, the second behind a
// gate; 55 close-ups, 40 slots, a stack counter of six papers, two collection views, three
// reusable tools, four drop sets, a pair of interchangeable sockets, twelve dial boxes and a lock
// held by the scene, a swap board, and the exit door that starts when img3 is re-entered.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, item holders, miniatures, boxes, gate, board, exit)
//   views.cpp    the views: hotspots, items, props, clue views and the redraw of each view
//   puzzles.cpp  the stack, collection views, drops, tools, sockets and the dial locks
//   level.cpp    the scene and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/gate_clip.h"
#include "scene/kinds/swap_board.h"

namespace level05 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
// The twelve dial boxes, each in its close-up and live in the main view that shows it.
const std::vector<lb::scene::DialBox>& dialBoxes();
// The gate to "img2" in the first main view.
const lb::scene::GateClip& gate();
// The swap board of "img21".
const lb::scene::SwapBoard& board();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);
// The exit's start, last in the set-up of "img3".
void addExit(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level05
