// One run of the app: the player, the services and the game, built from the command-line options
// (the executable's main() and the tests that play a script in-process build it the same way).
#pragma once

#include <memory>

#include "app/game.h"
#include "platform/core/player.h"
#include "platform/services/services.h"

namespace lb::app {

// Destroyed in reverse order: the game first, the player last.
struct App {
  Player player;
  std::unique_ptr<Store> store;
  std::unique_ptr<Sound> sound;
  std::unique_ptr<LevelLoader> loader;
  std::unique_ptr<WebOpener> web;
  Services services;
  std::unique_ptr<Game> game;

  // Builds the game on the options' store, levels, date and seed and starts it.
  App(const AppOptions& o, std::unique_ptr<Sound> soundService, std::unique_ptr<WebOpener> opener);
  ~App();
};

}  // namespace lb::app
