#include "app/monkey_invariants.h"

#include "app/game.h"

namespace lb::app {

std::vector<Invariant> monkeyInvariants(const Game& game) { return hostInvariants(game); }

}  // namespace lb::app
