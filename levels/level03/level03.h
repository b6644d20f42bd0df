// Level 3: four main views ("img1" to "img4") and 45 close-ups, 30 items with a slot each. Stage 1
// keeps the player in img1 and its close-ups until six skulls fill three socket groups and the
// three view locks that read them are solved; the gate then opens the way to img2, img3 and img4,
// which end with a two-step exit trigger in img4.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, miniatures, gates, dial boxes, trigger clips, exit)
//   views.cpp    the views: hotspots, items, props, clue views and the redraw of each view
//   puzzles.cpp  the release handler's drops, the sockets, the view locks and the exit
//   level.cpp    the scene and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/gate_clip.h"
#include "scene/kinds/trigger_clip.h"

namespace level03 {

// A small clip of the level, live (its frame steps run), by instance name.
lb::scene::Obj clip(const std::string& name);
const std::vector<lb::scene::DialBox>& dialBoxes();
const lb::scene::GateClip& gate(const std::string& name);
const std::vector<lb::scene::TriggerClip>& triggerClips();

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level03
