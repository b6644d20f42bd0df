// Level 21: the object-slot scene `rect_4` with five main views (img1 - img3 - img4 by the arrows;
// img2 behind the coin gate door2 of img1, img5 behind the hotspot doorclick1 of img2, both left
// by the down button) and 31 close-ups (img6 to img36). 21 slots obj1..obj21 filled from items
// inside room fixtures; seven unguarded dial boxes (colbtn a two-state lock of twelve buttons), two
// drop sets, a reusable tool, the wait-for-flags clip anil, and the exit door door1 in img5 that
// sets girl and the exit clip ess going. Effect sounds only; no puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (reveal clips, holder, one-shots, boxes, gate,
//                anil, the exit chain)
//   views.cpp    hotspots, props, clue views, items, the clips posed from the flags and the main
//                views' pictures of their close-ups' fixtures
//   puzzles.cpp  the release handler's drops, the drop sets, the tool and the locks
//   level.cpp    the scene, its items, navigation, inspect slots and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/wait_for_flags_clip.h"

namespace level21 {

lb::scene::Obj clip(const std::string& name);
const std::vector<lb::scene::DialBox>& dialBoxes();
const lb::scene::WaitForFlagsClip& anil();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level21
