// Level 27: the standard scene `rect_3` with five main views in one row, joined by the left and
// right arrows (the row does not wrap), and 46 close-ups (img6 to img51), each opened from one
// main view. 36 items, each on the slot of its number; four set counters (sticks, skulls, stones,
// balls); eight dial locks in the close-ups and five in dial boxes, all frozen once solved; two
// groups of interchangeable sockets (four stone places, two deer); a reusable tool (side25); a
// dragon that waits for two feeds; the exit door, then the exit animation. Effect sounds only; no
// puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (reveal clips, miniatures, the item holder, the
//                dial boxes, the dragon, the exit chain, the parts the drops show)
//   views.cpp    the hotspots, props, items, clue view, the clips posed from the flags and the main
//                views' copies of their close-ups' objects
//   puzzles.cpp  the release handler's drops, sets, sockets, the tool and the dial locks
//   level.cpp    the scene, its navigation, counted pick-ups and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/wait_for_flags_clip.h"

namespace level27 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
const std::vector<lb::scene::DialBox>& dialBoxes();
const lb::scene::WaitForFlagsClip& dragon();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level27
