// Level 34: the standard scene `gamekjhbddgfd_4` with the main views img4, img1, img2 and img3 in
// a row and img5 behind the gate of img21 (left by the down button back to img1), and the
// close-ups img6 to img42 (no img13, img17). Six drop sets and a set with a closing piece, the
// combine of side7 and side8 in the inspect view img15, the tool side15 on the four chadi, seven
// dial locks (eol of 15 pieces, gol a two-state lock of 40 cells) and single drops that play
// reveal clips; side38 on edoor in img1 ends the level. Effect sounds only; no puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (reveal clips, holders, the gate, the exit)
//   views.cpp    the hotspots, props, clue views, items, the clips posed from the flags and the
//                main views' pictures of their close-ups' objects
//   puzzles.cpp  the release handler's drops, the drop sets, the combine, the tool, the locks
//   level.cpp    the scene, its navigation, the inspect slots, pick-up rules and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level34 {

// A small clip of the level, live (its frame steps run), by instance name. "door12 of img4" is
// img4's copy of the door of img39, which the scene plays but which offers nothing.
lb::scene::Obj clip(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level34
