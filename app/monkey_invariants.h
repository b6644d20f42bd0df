// The invariants the monkey test checks after every event: those the script host can tell, and
// those of the hosted level's scene.
#pragma once

#include <vector>

#include "platform/headless/monkey.h"

namespace lb::app {

class Game;

std::vector<Invariant> monkeyInvariants(const Game& game);

}  // namespace lb::app
