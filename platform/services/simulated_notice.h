// The notice that the simulated advertising and sharing providers show on the stage while a
// video "plays" or a share "runs". Internal to the services.
#pragma once

#include <functional>
#include <string>

namespace lb {

class Player;

// Shows `text` over everything for `seconds` of the player's timers, then removes it and runs
// `done`. If the notice is removed some other way first (the stage is torn down), `done` never runs.
void showSimulatedNotice(Player& player, const std::string& name, const std::string& text, double seconds,
                         std::function<void()> done);

}  // namespace lb
