// Chooses the game that main() runs.
#include "app/demo_game.h"
#include "app/game.h"

namespace lb::app {

std::unique_ptr<Game> makeGame(Player& player, Services& services, const AppOptions& options) {
  return makeDemoGame(player, services, options);
}

}  // namespace lb::app
