// The app shell behind the Game seam: start() builds the shell on the stage; the script host
// questions are answered from it.
#pragma once

#include "app/game.h"

namespace lb::app {

std::unique_ptr<Game> makeShellGame(Player& player, Services& services, const AppOptions& options);

}  // namespace lb::app
