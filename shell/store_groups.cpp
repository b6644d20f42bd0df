/*
 * Moves the saved part of ShellState to and from a Record by walking tables that pair each key
 * with a member pointer. Reading checks the kind of each value and leaves the field untouched when
 * the key is absent or the value is refused, so the state must already hold its start values.
 * Copying sets keys in the record, and the shell flushes it afterwards.
 */
#include "shell/store_groups.h"

#include <cmath>
#include <string>

#include "platform/core/trace.h"
#include "platform/services/store.h"
#include "shell/number_text.h"

namespace lb::shell {

namespace {

struct NumberKey {
  const char* key;
  double ShellState::*field;
};
struct FlagKey {
  const char* key;
  bool ShellState::*field;
};
struct LevelKey {
  const char* prefix;
  LevelFlags ShellState::*field;
};

// The key strings here and in the tables below are the stored format: after a rename, a value
// saved under the old key is no longer found and its field stays at the start value.
constexpr NumberKey kCoinGroup[] = {
    {"Index", &ShellState::Index}, {"mycoinvar", &ShellState::mycoinvar}, {"coinPoint", &ShellState::coinPoint}};
constexpr NumberKey kProgressDays[] = {{"giftDay", &ShellState::giftDay},
                                       {"lastFbShare", &ShellState::lastFbShare},
                                       {"lastFbInvite", &ShellState::lastFbInvite},
                                       {"lastTwShare", &ShellState::lastTwShare},
                                       {"lastcommanShare", &ShellState::lastcommanShare}};
constexpr FlagKey kProgressFlags[] = {{"isFacebookAvaiable", &ShellState::isFacebookAvaiable},
                                      {"isFacebookAvaiable1", &ShellState::isFacebookAvaiable1},
                                      {"isTwitterAvaiable", &ShellState::isTwitterAvaiable},
                                      {"commanShare", &ShellState::commanShare},
                                      {"alllevelCompleted", &ShellState::alllevelCompleted}};
// The per-level keys are read in one order and written in another.
constexpr LevelKey kLevelReadOrder[] = {{"levelCompletedPoints_", &ShellState::levelCompletedPoints},
                                        {"Walkthrough_", &ShellState::Walkthrough},
                                        {"levelopen_", &ShellState::levelopen}};
constexpr LevelKey kLevelWriteOrder[] = {{"Walkthrough_", &ShellState::Walkthrough},
                                         {"levelCompletedPoints_", &ShellState::levelCompletedPoints},
                                         {"levelopen_", &ShellState::levelopen}};

// The balance is compared with costs, counted up and down in whole coins and shown as plain
// digits: a whole number from 0 that numberText writes without an exponent.
static_assert(kMaxCoins < kPlainWholeLimit, "a balance is shown as plain digits");
// NaN fails the first comparison, infinity the second and 12.5 the trunc test, so none of them
// becomes a balance.
bool isCoinCount(double d) { return d >= 0 && d <= kMaxCoins && d == std::trunc(d); }

// The number is not padded: "levelopen_" and 7 give "levelopen_7".
std::string levelKey(const char* prefix, int level) { return prefix + std::to_string(level); }

// Tests for a Boolean first; any other value must hold a double, since std::get throws on a
// different kind.
std::string describe(const Value& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  return numberText(std::get<double>(v));
}

void keepStart(Trace& trace, const std::string& key, const Value& v, const char* wanted) {
  trace.write("store: " + key + " holds " + describe(v) + ", not " + wanted + "; its start value is kept");
}

// Only coinPoint is checked for range; any other number, such as a day, is taken as stored.
void readNumber(const Record& r, const std::string& key, double& field, Trace& trace) {
  std::optional<Value> v = r.get(key);
  if (!v) return;
  const double* d = std::get_if<double>(&*v);
  if (!d) return keepStart(trace, key, *v, "a number");
  if (key == "coinPoint" && !isCoinCount(*d)) return keepStart(trace, key, *v, "a coin count");
  field = *d;
}

// Nothing is converted: a stored number 1 is refused and traced, not read as true.
void readFlag(const Record& r, const std::string& key, bool& field, Trace& trace) {
  std::optional<Value> v = r.get(key);
  if (!v) return;
  const bool* b = std::get_if<bool>(&*v);
  if (!b) return keepStart(trace, key, *v, "a Boolean");
  field = *b;
}

}  // namespace

void readStore(const Record& record, ShellState& s, Trace& trace) {
  for (const NumberKey& k : kCoinGroup) readNumber(record, k.key, s.*k.field, trace);
  for (const NumberKey& k : kProgressDays) readNumber(record, k.key, s.*k.field, trace);
  for (int n = 1; n <= kLevels; ++n)
    for (const LevelKey& k : kLevelReadOrder)
      readFlag(record, levelKey(k.prefix, n), (s.*k.field)[static_cast<std::size_t>(n)], trace);
  for (const FlagKey& k : kProgressFlags) readFlag(record, k.key, s.*k.field, trace);
}

// Shell::storeobject calls this and then saveRecord, which puts off the flush while a OneSave is
// alive.
void copyCoinGroup(Record& record, const ShellState& s) {
  for (const NumberKey& k : kCoinGroup) record.set(k.key, s.*k.field);
}

void copyProgressGroup(Record& record, const ShellState& s) {
  for (const NumberKey& k : kProgressDays) record.set(k.key, s.*k.field);
  for (int n = 1; n <= kLevels; ++n)
    for (const LevelKey& k : kLevelWriteOrder) {
      bool value = (s.*k.field)[static_cast<std::size_t>(n)];
      // A level opened from the command line is open in the state but keeps its stored flag in the
      // record: with --level 12 on a closed level, levelopen[12] is true while levelopen_12 is
      // written as false. A provisionalLevel of 0 matches no level, as n starts at 1.
      if (k.field == &ShellState::levelopen && n == s.provisionalLevel) value = s.provisionalStoredOpen;
      record.set(levelKey(k.prefix, n), value);
    }
  for (const FlagKey& k : kProgressFlags) record.set(k.key, s.*k.field);
}

}  // namespace lb::shell
