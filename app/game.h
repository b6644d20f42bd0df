// The seam between main() and the game: whatever runs on the stage (the app shell) is a Game.
// main() builds the player and the services, calls makeGame() once, then start(), and hands the
// game to the window loop or, headless, to the script driver as its host.
#pragma once

#include <memory>

#include "app/options.h"
#include "platform/core/player.h"
#include "platform/headless/script_host.h"
#include "platform/services/services.h"

namespace lb::app {

class Game : public ScriptHost {
 public:
  // Puts the first screen on the stage (with --level, the chosen level's screen).
  virtual void start() = 0;
};

// The one function to change when the game behind the seam changes.
std::unique_ptr<Game> makeGame(Player& player, Services& services, const AppOptions& options);

}  // namespace lb::app
