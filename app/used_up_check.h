// The monkey's check that no drop spot shows the copy of a slot already used up: one that is not
// carried (its tile hidden) while every item whose pick-up fills it has been taken, so that no
// pick-up can bring it back. It reads that from the level's item table and the items' taken flags,
// apart from the marks' own reckoning (scene/drop_hints), so that marks that forget a use show.
#pragma once

#include <optional>
#include <string>

namespace lb::scene {
class SceneClip;
}

namespace lb::app {

// Why a drop spot of the scene shows the copy of a used-up slot, or nullopt.
std::optional<std::string> usedUpCopyShown(scene::SceneClip& scene);

}  // namespace lb::app
