// Level 25: the standard scene `rect_5` with two main views joined by the down button (img2 lies
// behind the gate of img1) and the close-ups img3 to img15; fourteen items in fourteen slots, ten
// of them stars counted by the star counter `countNum`; six pots, `aama`, the box, three doors in
// img2 (one with a dial of four pieces), the line-shift board door4, the star door door5 that
// takes the ten stars and yields the exit key, and the exit door edoor, which ends the level
// itself. Only the pick-up sound plays; no puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (pots, aama, the box, the doors, the gate, the
//                star door, the exit door), the dial door and the board
//   views.cpp    the hotspots, the props, the clue view, the clips posed from the flags and the
//                main views' pictures of their close-ups' clips
//   puzzles.cpp  the release handler's drops, the stars on the star door, the gate, the dial door
//                and the board
//   level.cpp    the scene, its navigation, the counted pick-ups and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/line_shift_board.h"
#include "scene/kinds/trigger_clip.h"

namespace level25 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
const lb::scene::DialBox& dialDoor();
const lb::scene::TriggerClip& gate();
const lb::scene::LineShiftBoard& board();

// The stars itm1 .. itm10 and the flags of their places on the star door, hit21 .. hit30.
inline constexpr int kStars = 10;
inline constexpr int kFirstStarFlag = 21;
// The star counter.
inline constexpr int kStarCounter = 0;

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level25
