// Level 33: the standard scene `yijlhkhjvlhkvsam_21`, silent, with four main views in a cross
// (img1 the centre; img3 to its right, img4 to its left, img2 beyond it through click2, back by
// the down button) and the close-ups img5 to img41. Nine dial locks with the arming guard, three
// buttons that arm one of them, a group of four click steppers armed by two toy drops and frozen
// together, drop sets of eight on monstarhit, five flies on the hen and five pieces on ronhit,
// and an exit button whose two exit animations end the level. No puzzle coins.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name (reveal clips, lids, the hen's mouth, the exit
//                chain) and the still objects the drops and locks pose
//   views.cpp    the main views' hotspots and pictures, the close-ups' items, props and clue views,
//                the clips posed from the flags
//   puzzles.cpp  the release handler's drops and sets, the tool on the toys, the buttons, the
//                dial locks and the stepper group
//   exit.cpp     the remote, the start button, the five pieces, the door and the exit animations
//   level.cpp    the scene, its navigation, the inspect slots, pick-up rules and the module entry
#pragma once

#include <string>

#include "scene/builder.h"

namespace level33 {

// A small clip or still object of the level, by instance name.
lb::scene::Obj clip(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);
void addExit(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level33
