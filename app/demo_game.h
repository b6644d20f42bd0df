// A small demo screen built on the platform layer alone, so that the window, its input and the
// script driver can be tried end to end before the app shell takes its place behind makeGame().
#pragma once

#include "app/game.h"

namespace lb::app {

std::unique_ptr<Game> makeDemoGame(Player& player, Services& services, const AppOptions& options);

}  // namespace lb::app
