// The state that the shell's parts share: the fields kept in the store "room1" and those of the
// run only.
#pragma once

#include <array>
#include <limits>

#include "platform/core/clock.h"
#include "shell/constants.h"

namespace lb::shell {

inline constexpr double kUnsetDay = std::numeric_limits<double>::quiet_NaN();

// Per-level flags, indexed by level number 1 to 35 (entry 0 unused).
using LevelFlags = std::array<bool, kLevels + 1>;

struct ShellState {
  // Coin group.
  double Index = 1;
  double mycoinvar = 0;
  double coinPoint = kStartCoins;
  // Progress group. A day is a day of the month; an unset day is NaN and equals no day.
  double giftDay = 1;
  double lastFbShare = kUnsetDay;
  double lastFbInvite = kUnsetDay;
  double lastTwShare = kUnsetDay;
  double lastcommanShare = kUnsetDay;
  LevelFlags levelopen = [] {
    LevelFlags f{};
    f[1] = true;
    return f;
  }();
  LevelFlags Walkthrough{};
  LevelFlags levelCompletedPoints{};
  bool isFacebookAvaiable = true;
  bool isFacebookAvaiable1 = false;
  bool isTwitterAvaiable = false;
  bool commanShare = false;
  bool alllevelCompleted = false;

  // Not stored.
  int lev = 1;
  bool muteVar = false;
  bool advar = false;  // the app is idle or inactive: no rewarded video is requested
  Date today;          // taken once, when the shell is created
  // A level opened from the command line (--level): open for this run only. The progress group
  // keeps writing its stored open flag.
  int provisionalLevel = 0;
  bool provisionalStoredOpen = false;

  int todayDay() const { return today.day; }
  bool isToday(double day) const { return day == today.day; }  // NaN equals no day
};

}  // namespace lb::shell
