// The interruption test: plays a level's walkthrough script, and after every input that leaves a
// clip playing towards a stop while the scene takes input, leaves the view as a player could (a
// movement or close button, a hotspot, an inspect slot: shown and reached by a tap), waits until
// things settle, comes back by the shortest route the level's navigation gives, and goes on with
// the walkthrough. The level must still reach "gover": a clip whose end action is lost when its
// view is left shows up as a failing line.
//
// The walkthrough's `expect frame` and `expect visible` lines are skipped (leaving a view
// changes what they see); every other line holds as in a plain run, and the invariants hold
// after every line and every tap of an interruption.
//
// Output: each line as it runs, each interruption as "  left VIEW by A (to W) ...; back by B, C",
// on failure "FAIL line N: COMMAND: reason" (the reason names the clip, the view left and the way
// back tried), at the end "N passed, 0 failed; I interruptions". Exit codes as for a script.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/headless/level_map.h"
#include "platform/headless/monkey.h"

namespace lb {

class Player;
class ScriptHost;

int runInterruptionScript(const std::string& path, Player& player, ScriptHost& host, const LevelMap& map,
                          const std::vector<Invariant>& invariants, std::ostream& out);

}  // namespace lb
