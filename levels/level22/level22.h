// Level 22: the standard scene `rect_9` with two main views and 35 close-ups (img3 to img37). img1
// has no button at all; the routed hotspot click2 leads to the lock col of img22 until it is
// solved and to img2 from then on, and img2's down button leads back. Six dial locks (bol and col
// on the scene, dol, fol, hol and jol in dial boxes that open without holding input), a three-part
// combine in side10's close-up img15 in a fixed order, the reusable tool side12, the torch that
// waits for two drops, six pieces whose switch panels in img18 merge into itm16, an intro that
// plays once per load, and the exit chain ekey - boat - eanim from side29 dropped on the boat.
// Effect sounds only; no puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (reveal clips, holders, the bottle's two stages,
//                the torch, the intro, the dial boxes, the exit chain)
//   views.cpp    the hotspots, props, clue views, items, the clips posed from the flags and the main
//                views' copies of their close-ups' objects
//   puzzles.cpp  the release handler's drops, the combine, the tool, the switch panels and the locks
//   level.cpp    the scene, its navigation, inspect slots, pick-up rules and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/wait_for_flags_clip.h"

namespace level22 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
const std::vector<lb::scene::DialBox>& dialBoxes();
const lb::scene::WaitForFlagsClip& torch();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level22
