// The hosted level's navigation for the interruption test, read from the level's own tables: the
// movement rows, the close button (its return by main-view flags, close-up marks or label lists),
// the hotspots and buttons that its views' set-ups and its clips' frames arm, the inspect slots,
// and the flags a view's set-up sets on entry (its set and count steps).
#pragma once

#include <memory>

#include "platform/headless/level_map.h"

namespace lb::app {

class Game;

std::unique_ptr<LevelMap> makeLevelMap(const Game& game);

}  // namespace lb::app
