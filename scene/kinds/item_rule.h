// The pick-up rule of an item in a level's tables, made (with the defaults) where the level has
// declared none: kinds add their steps to a rule the level may have given itself (another slot,
// taken flag or container for the item), so a level declares such rules before it adds the kind.
#pragma once

#include <string>

#include "scene/builder.h"

namespace lb::scene {

ItemDef& itemRule(LevelBuilder& level, const std::string& name);

// A made item standing hidden in the view until the kind shows it, drawn unless the view has it
// already (the level placed it itself).
void drawHiddenItem(ViewBuilder& view, const std::string& name);

}  // namespace lb::scene
