// The interruption test: plays a level's walkthrough script, and wherever an input leaves a clip
// playing towards a stop while the scene takes input, leaves the view as a player could (a
// movement or close button, a hotspot, an inspect slot: shown and reached by a tap), waits until
// things settle, comes back by the shortest route the level's navigation gives, and goes on with
// the walkthrough. The level must still reach "gover": a clip whose end action is lost when its
// view is left shows up as a failing line.
//
// Where: right after each input (a tap, each tap of `taps` and `dial`, a drag, a release), and
// then on the ticks that play it out (the automatic settle, or the script's own `wait` and
// `settle` lines) once a clip has played with input on for two ticks running (the one frame a
// late-stop clip gives input back before its end does not count).
//
// The walkthrough's `expect frame` and `expect visible` lines are skipped (leaving a view
// changes what they see); every other line holds as in a plain run, and the invariants hold
// after every line and every tap of an interruption. When an end action runs on the view shown
// and moves the level on (to another view, or to its end), no way back is taken; a level that
// ended so has the walkthrough's later looks at it (view, flags, texts, a stage short of "gover")
// skipped.
//
// Output: each line as it runs, each interruption as "  left VIEW by A to W while CLIP played;
// back by B, C", on failure "FAIL line N: COMMAND: reason" (the reason names the clip, the view
// left and the way back tried, or the last interruption before the line), at the end
// "N passed, 0 failed (S looks skipped); I interruptions, J with no way out". Exit codes as for a
// script.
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
