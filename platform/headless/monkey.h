// The monkey test: from a seed, drives the running app with random events — taps and drags on
// visible objects, the back key, idle/present, deactivate/activate, waits and settles — written as
// script lines and run through the script driver, so that the list it writes on a failure replays
// exactly. After every event the invariants are checked.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/script.h"

namespace lb {

class Player;
class ScriptHost;

// One check of the app's state after an event; `settled` is true after a successful settle
// (nothing under way). Returns why it does not hold, or nullopt.
using Invariant = std::function<std::optional<std::string>(bool settled)>;

// Why the first of `invariants` that does not hold fails; nullopt when they all hold.
std::optional<std::string> brokenInvariant(const std::vector<Invariant>& invariants, bool settled);

struct MonkeyConfig {
  int events = 1000;
  std::uint64_t seed = 1;
  int level = 0;             // the level the run is about: its button is preferred
  std::string replayPath{};  // where the event list goes on a failure ("" = none)
  std::string scriptArgs{};  // the options a replay needs, written as its "# args:" line
  // A deep run: the first K lines of this script (a level's walkthrough; K drawn from the seed,
  // 1..its length) play first, with the invariants after each, and the random events go on from
  // the state they reach. The run is about the level they put on display.
  std::vector<Command> prefix{};
  // The run fails when fewer of its events than this leave a level in its "game" stage: a run
  // that barely reaches the level proves little about it.
  int leastInGame = 0;
};

struct MonkeyResult {
  bool ok = true;
  int eventsRun = 0;
  int failedEvent = 0;       // 1-based, when !ok (0: before the first event, in the prefix)
  int prefixLines = 0;       // the K lines of a deep run's prefix
  int inGame = 0;            // events after which a hosted level was in its "game" stage
  int dropsChecked = 0;      // drags of a slot checked against the marks of the places
  int dropsMarked = 0;       // of those, let go over a place that showed the slot's copy
  std::string reason;
  std::vector<std::string> lines;  // the script run so far
};

// How many lines of a prefix of `lines` lines a deep run with `seed` plays: 1..lines (0 for none).
int deepPrefixLength(std::uint64_t seed, std::size_t lines);

// Why a deep run's result does not show its prefix played: its first lines must be the first K
// lines of `prefix` (K as the seed draws it, at least 1), in order; nullopt when they are. Checked
// apart from the run, so that a run that skips its prefix fails rather than proving no more than
// the plain monkey.
std::optional<std::string> deepPrefixNotPlayed(const std::vector<Command>& prefix, std::uint64_t seed,
                                               const MonkeyResult& result);

MonkeyResult runMonkey(const MonkeyConfig& config, Player& player, ScriptHost& host,
                       const std::vector<Invariant>& invariants, std::ostream& out);

// Invariants that need only the script host: coins never below 0, the stage label only moving
// forward within one hosted level, state flags (hitK, itmtakenK ...) only 0 or 1.
std::vector<Invariant> hostInvariants(const ScriptHost& host);

}  // namespace lb
