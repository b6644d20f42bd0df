// The invariants the monkey test checks after every event: those the script host can tell, and
// those of the hosted level's scene (exactly one main-view flag, slots back home after a release,
// at rest no place showing the copy of a slot used up).
// The app's game is the host; tests host a fixture scene.
#pragma once

#include <vector>

#include "platform/headless/monkey.h"

namespace lb::app {

std::vector<Invariant> monkeyInvariants(const ScriptHost& host);

}  // namespace lb::app
