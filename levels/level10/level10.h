// Level 10: four main views (the arrow strip "img3" - "img1" - "img2", and "img4" below "img1",
// opened by its hotspot click4 and left by the down button), 34 close-ups (img5 to img38) with 34
// items, eight dial locks on the scene, drop sets, the tool side24 used on six mushrooms (a done
// mushroom takes it again), items under lids, and the exit animation started by side34 on mushes.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (lids, reveal clips, item holders, frame-set clips, the hen, the
//                flag-held clip, the exit animation) and the still objects
//   views.cpp    the views: hotspots, items, props, clue views, main-view copies and the redraws
//   puzzles.cpp  the release handler's drops, the drop sets, the tool and the eight dial locks
//   level.cpp    the scene and the module entry
// Choices the level leaves open, as built: dial pieces have 12 frames and stay on their last; the
// flag-held clip l_163 stands in img9 (the co lock's close-up) inside the plain clip coframe; the
// main-view copies of flow1, flow2, peti and hen are pictures (they offer nothing and set no flag:
// the sixth egg's drop poses the live hen in img35, which sets hit52); the unreached frames 59 and
// 60 of the scene clip are not built.
#pragma once

#include <string>

#include "scene/builder.h"

namespace level10 {

// An object of the level by instance name: a small clip with its frame steps, or a still object.
lb::scene::Obj clip(const std::string& name);
// The size of the parts drawn inside clips and of the main views' pictures of items.
inline constexpr double kPartSize = 24;

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);
// The close-ups' items, armed after every other step of their views (views.cpp).
void addItemSteps(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level10
