// Level 31: the standard scene `yijlhkhjvlhkvsam_17` with three main views joined by the down
// button alone (img1 to img2 and back, img3 back to img1), img3 reached only through click2 of
// img1, and the close-ups img4 to img42 (no img13, img15, img16). Six pictures on `pichit` open six
// hotspots of img1 (the picture gate); three containers opened with the tool side4 give six fruits
// counted into side10, which makes the juice; nine dial locks, each needing one flag; a switch in
// three stages; two chains of four clips; the tags on `taghit`; the keys on `keyhit` that show the
// pieces of `tri`, whose solution starts the exit door on the next entry into img2, where the exit
// animation ends the level. Effect sounds only; no puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (reveal clips, holders, lids, chains, staged
//                clips, frame-set and show clips, the exit chain)
//   views.cpp    the hotspots, props, clue views, items, the clips posed from the flags and the
//                main views' pictures of their close-ups' objects
//   puzzles.cpp  the release handler's drops, the drop sets, the picture gate, the tool, the
//                stack of fruits, the switch's tap and the dial locks
//   level.cpp    the scene, its navigation, the inspect slots, pick-up rules and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level31 {

// A small clip of the level, live (its frame steps run), by instance name. "door3 of img39" is
// the door of img39, a lid of its own class that bears the same instance name as img12's.
lb::scene::Obj clip(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level31
