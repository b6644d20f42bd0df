// Level 23: the standard scene `rect_4` with four main views and the close-ups img5 to img41.
// img1 has no button: it is left through the gate gate1, which side4 opens towards img2; img2
// leads left to img4, down to img1 and, through the gate gate2 that side11 opens, to img3. A
// scene dial lock (aol) and nine dial boxes, two drop sets of four (pic1, hanhit), the glass that
// takes two pieces in turn, a picture swap board of nine tiles around a hub (door14 of img34), a
// memory pairs board of sixteen cards (door6 of img12), and the exit gate egate that side28
// opens. Effect sounds only; no puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (reveal clips, holders, gates, boxes, boards, exit)
//   views.cpp    the hotspots, main-view copies, props, clue views, items and the clips posed
//                from the flags
//   puzzles.cpp  the release handler's drops, the drop sets, the scene lock and the dial boxes
//   level.cpp    the scene, its navigation, inspect slots, pick-up rules and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/gate_clip.h"
#include "scene/kinds/memory_board.h"
#include "scene/kinds/swap_board.h"

namespace level23 {

// A small clip of the level, live (its frame steps run), by instance name. "board" is the swap
// board door14 of img34 (img36's door14 is the reveal clip of that name).
lb::scene::Obj clip(const std::string& name);
const std::vector<lb::scene::DialBox>& dialBoxes();
const lb::scene::SwapBoard& swapBoard();
const lb::scene::MemoryBoard& memoryBoard();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level23
