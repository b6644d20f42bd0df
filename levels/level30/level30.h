// Level 30: the object-slot scene `yijlhkhjvlhkvsam_5` with an entry view img1 and four main views
// in a row (img2 to img5, by leftbtn and rightbtn; img1 is left by its door hotspot and reached
// again by downbtn from img2), and the close-ups img6 to img40 (there is no img29). 32 slots
// obj1..obj32 filled from the room fixtures side1..side33 (no side23); the five boun on bounhit
// and the three stones on side5, each counted on a set counter; six unguarded dial boxes; the
// fourteen-tile swap board side12; the match lighting four candles in the candle view img26; the
// exit door door1 of img3, which ends the level without stopping sounds. Effect sounds only; no
// puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (reveal clips, item holders, one-shots, the stone
//                fixture, the chain clip side24, the exit door, the dial boxes, the swap board)
//   views.cpp    the hotspots, the main views' pictures, props, items and the fixtures posed from
//                the flags in their close-ups
//   puzzles.cpp  the release handler's drops, the two counted sets, the match, the dial boxes
//   level.cpp    the scene, its items, navigation, inspect slots and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/swap_board.h"
#include "scene/kinds/wait_for_flags_clip.h"

namespace level30 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
const std::vector<lb::scene::DialBox>& dialBoxes();
const lb::scene::SwapBoard& swapBoard();
const lb::scene::WaitForFlagsClip& stoneFixture();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level30
