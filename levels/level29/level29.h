// Level 29: the standard scene `gamekjhbddgfd_4` with three main views joined by the down button
// alone (img2, where the player starts, to img1 and back; img3 back to img2), img3 reached only
// through the gate of img25, and the close-ups img4 to img42. A stage machine of six stages in
// img11 yields the slots side7 to side11 one after another; eleven dial locks (aol to nol), each
// needing flags that other puzzles set; drop sets on door1, hen and ball1; side14 fed to three
// chicks; four wood pieces in any of four sockets; the fish pair that feeds kok; and the exit key
// of img42, whose door sends the scene back to img1, where the exit animation ends the level.
// Effect sounds only; no puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (item holders, reveal clips, the two-stage frag
//                and book, the ball, the fish pair, the gate, the wood sockets, the exit chain)
//   views.cpp    the hotspots, props, clue views, items, the clips posed from the flags and the
//                main views' copies of their close-ups' objects
//   puzzles.cpp  the release handler's drops, the drop sets, the tool, the sockets, the stage
//                machine and the dial locks
//   level.cpp    the scene, its navigation, the inspect slot, pick-up rules and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level29 {

// A small clip of the level, live (its frame steps run), by instance name. "water of img2" is
// img2's copy of the water clip, an item holder of its own class.
lb::scene::Obj clip(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level29
