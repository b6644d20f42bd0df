// Chooses the game that main() runs: the app shell.
#include "app/game.h"
#include "app/shell_game.h"

namespace lb::app {

std::unique_ptr<Game> makeGame(Player& player, Services& services, const AppOptions& options) {
  return makeShellGame(player, services, options);
}

}  // namespace lb::app
