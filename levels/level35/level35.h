// Level 35: the standard scene `rect_24` with five main views in a row (img2, where the player
// starts, between img1 and img3 ... img5) and the close-ups img6 to img41. Nine dial boxes, three
// of them armed by clue views; nine slots placed on drhit; the ring slide board door3, whose
// prize lights the fires of img20; the returned tool side11 planted in four pots, each planting
// arming a box; four slots on jain1 to jain4; the nine-tile swap board puz, which counts only once
// the paper has been looked at; the chain apple, fly, box, drum1 to the exit key key1, whose door
// copy returns the scene to img5, where the exit animation ends the level. The pick-up sound is
// the only sound; no puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (props, reveal clips, holders, the placed parts,
//                the fire sequence, the exit chain) and the nine dial boxes
//   views.cpp    the hotspots, clue views, codes, props, items, the clips posed from the flags and
//                the main views' pictures of their close-ups' objects
//   puzzles.cpp  the release handler's drops, the set of nine on drhit, the returned tool, the
//                ring slide board and the swap board
//   level.cpp    the scene, its navigation, the inspect slots, pick-up rules and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/swap_board.h"

namespace level35 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
const std::vector<lb::scene::DialBox>& dialBoxes();
// The swap board of img36, whose goal the paper of img35 shows.
const lb::scene::SwapBoard& puz();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level35
