// The interruption test: plays a level's walkthrough script, and wherever an input leaves a clip
// playing towards a stop while the scene takes input, leaves the view as a player could (a
// movement or close button, a hotspot, an inspect slot: shown and reached by a tap), waits until
// things settle, comes back by a route the level's navigation gives (see "Which way"), and goes
// on with the walkthrough. The level must still reach "gover": a clip whose end action is lost
// when its view is left shows up as a failing line.
//
// Where: right after each input (a tap, each tap of `taps` and `dial`, a drag, a release), and
// then on the ticks that play it out (the automatic settle, or the script's own `wait` and
// `settle` lines) once a clip has played with input on for two ticks running (the one frame a
// late-stop clip gives input back before its end does not count).
//
// Which way: the test must not change what the walkthrough later checks. A way out whose round
// trip enters no view (short of the one left) whose set-up sets flags on entry (a clue view's
// seen flag) comes first, one that does only when no other is left; among them movement and close
// buttons, then hotspots, then inspect slots, each with the shortest way back. The way back, too,
// enters fewest such views, then is shortest.
//
// The walkthrough's `expect frame` and `expect visible` lines are skipped (leaving a view
// changes what they see); every other line holds as in a plain run, and the invariants hold
// after every line and every tap of an interruption. When an end action runs on the view shown
// and moves the level on to another view, no way back is taken. Once the level reaches "gover"
// during an interruption (on the way out or back), the test has shown what it is run for: the
// rest of that line and the lines after it are not played, and the run passes.
//
// A clip whose symbol says that leaving its view while it plays undoes the step that started it
// (Symbol::undoneByLeaving: a player who leaves does the step again) is left once per step; back
// in its view, the step's input lines are played again (those after the last line that showed
// another view or changed a field of the scene, up to and including the line that runs, which
// then goes no further), and the clip plays out without being left again.
//
// Output: each line as it runs, each interruption as "  left VIEW by A to W while CLIP played;
// back by B, C" (then "; the step played again: LINE (line N), ..." for a step played again, and
// "; the way out and back changed F 0 -> 1, ..." when the taps of its ways changed the scene's
// fields), "the level ended during the interruption at line N; the K lines
// after it not played" when so, on failure "FAIL line N: COMMAND: reason" (the reason names the
// clip, the view left and the way back tried) followed by every interruption taken before it,
// each with what its way out and back changed, at the end "N passed, 0 failed (S looks skipped);
// I interruptions, J with no way out". A run that takes fewer than `leastTaken` interruptions fails
// at the end ("FAIL at the end: I interruptions taken, fewer than the L ..."): a run that leaves no
// view proves no more than the plain walkthrough. Exit codes as for a script.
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
                          const std::vector<Invariant>& invariants, std::ostream& out, int leastTaken = 0);
// The same on a script already read (see runScript).
int runInterruptionScript(const Script& script, Player& player, ScriptHost& host, const LevelMap& map,
                          const std::vector<Invariant>& invariants, std::ostream& out, int leastTaken = 0);

}  // namespace lb
