// The command line of `lockbox`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.h"

namespace lb::app {

struct AppOptions {
  bool headless = false;
  std::string script;                  // --script FILE (headless only)
  std::optional<std::string> store;    // --store DIR
  std::optional<Date> date;            // --date YYYY-MM-DD
  std::optional<std::uint64_t> seed;   // --seed N
  std::optional<int> level;            // --level N, 1..35
  std::optional<std::string> levels;   // --levels DIR
  bool trace = false;
  bool help = false;
  std::optional<int> monkey;           // --monkey N: N random events instead of a script
  std::optional<std::string> replay;   // --replay FILE: where a failing monkey run writes its events
  std::optional<std::string> deep;     // --deep FILE: a monkey run starts from a prefix of this script
  bool interrupt = false;              // --interrupt: play the script as the interruption test
  std::optional<int> leastInGame;      // --least-in-game N: a monkey run spends N events in the level
  std::optional<int> leastInterruptions;  // --least-interruptions N: an interruption run takes N
};

inline constexpr int kLevelCount = 35;

struct ParseResult {
  std::optional<AppOptions> options;  // set when the command line is good
  std::string error;                  // otherwise one line naming the option at fault
};

// Parses the arguments after the program name.
ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace lb::app
