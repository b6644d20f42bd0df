// Level 24: the standard scene `rect_3` with four main views, starting on img2, and the close-ups
// img5 to img43. img1, img2 and img3 stand in a row (left and right buttons); img4 is entered by
// click4 of img3 and left by its down button. Two set counters (six lights, five water items),
// eleven dial locks (seven in dial boxes, rol, sol and tol in close-ups of img4, vol in img4
// itself), a graph swap board of 26 tiles and a memory pairs board, the iron cascade of six clips,
// the trigger that opens the gate over img4's three lock hotspots, the click steppers jain1 and
// jain2, the tool side20 on three drums, and the exit door edoor that takes side25. Only the
// pick-up sound plays; no puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (reveal clips, boxes, gates, the trigger, the
//                cascade, the exit door, stills)
//   boards.cpp   the graph swap board and the memory pairs board
//   views.cpp    the hotspots, copies, props, clue views, items and the clips posed from the flags
//   puzzles.cpp  the release handler's drops, the three sets, the tool, the locks and the steppers
//   level.cpp    the scene, its navigation, inspect slot, pick-up rules and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/cascade.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/memory_board.h"
#include "scene/kinds/swap_board.h"
#include "scene/kinds/trigger_clip.h"

namespace level24 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
// The same clip drawn as a main-view picture: its buttons, tiles, cards and pieces as plain parts.
lb::scene::Obj picture(const std::string& name);

const std::vector<lb::scene::DialBox>& dialBoxes();
const lb::scene::Cascade& irons();        // ir1 .. ir6 of img22
const lb::scene::TriggerClip& trigger();  // triger of img29
const lb::scene::SwapBoard& swapBoard();  // door9 of img26
const lb::scene::MemoryBoard& pairsBoard();  // door3 of img9

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level24
