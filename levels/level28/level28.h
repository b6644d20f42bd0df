// Level 28: the standard scene `gamekjhbddgfd_5` with five main views and the close-ups img6 to
// img51. img1 and img3 are joined by the arrows; the step button of img3 leads to img4 once the
// room clip has run, and img4 and img5 are joined by the arrows, with img4's down button back to
// img3; img2 lies behind door13, which the mol lock opens, and its down button leads to img1.
// Twelve dial locks in close-ups hide their pieces once solved and open their doors (item holders),
// seven carried slots open inspect views, two sockets take either bag's prize, and the bird
// dropped on the exit door ends the level. Effect sounds only; no puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (holders, doors, reveal clips, room1, door13,
//                the drums, the exit door) and the pairing of doors with the holders they are
//   views.cpp    the hotspots, main-view copies and pictures, props, clue views, items, the clips
//                posed from the flags, and the step button
//   puzzles.cpp  the release handler's drops, the sets, the combine, the sockets and the locks
//   level.cpp    the scene, its navigation, inspect slots, container pick-ups and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/gate_clip.h"

namespace level28 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
lb::scene::GateClip door13();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level28
