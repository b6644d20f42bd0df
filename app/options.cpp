/*
 * Turns the argument list into an AppOptions or a single error line. Each option is a row in one
 * table, and the row's own function stores the value and judges it alone. Rules about combinations
 * are checked after the whole list has been read, so the order of the options does not matter to
 * them. The first error found ends the parse, and the options gathered until then are dropped.
 */
#include "app/options.h"

#include <charconv>
#include <functional>
#include <set>

namespace lb::app {

namespace {

// Reads the whole string as a decimal number or gives nothing. Leading zeros are fine ("007" is
// 7), but a space is not, since from_chars skips none.
template <class T>
std::optional<T> wholeNumber(const std::string& s) {
  T v{};
  // from_chars would take a minus for a signed type. Without this test "-5" would pass for
  // --least-in-game and --least-interruptions, whose rows set no lower bound.
  if (s.empty() || s[0] == '+' || s[0] == '-') return std::nullopt;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Both halves are needed: "99999999999" is out of range for an int and sets ec, while "12x"
  // converts without error but stops at the x, short of the end.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

using Apply = std::function<std::string(AppOptions&, const std::string&)>;  // "" or an error

// For an option that takes no value, apply is called with an empty string, which it ignores.
struct OptionSpec {
  const char* name;
  bool takesValue;
  Apply apply;
};

// Built on the first call and kept for the rest of the run, so parseOptions can hold a pointer to
// a row while it works on an argument. A new option needs a row here, a field in AppOptions and a
// line in usage().
const std::vector<OptionSpec>& specs() {
  static const std::vector<OptionSpec> table = {
      {"--headless", false, [](AppOptions& o, const std::string&) { o.headless = true; return std::string(); }},
      {"--trace", false, [](AppOptions& o, const std::string&) { o.trace = true; return std::string(); }},
      {"--interrupt", false, [](AppOptions& o, const std::string&) { o.interrupt = true; return std::string(); }},
      {"--help", false, [](AppOptions& o, const std::string&) { o.help = true; return std::string(); }},
      {"--script", true, [](AppOptions& o, const std::string& v) { o.script = v; return std::string(); }},
      {"--store", true,
       [](AppOptions& o, const std::string& v) {
         o.store = v;
         // An empty name would save into whatever folder the game was started from.
         return v.empty() ? "--store: '' is not a folder name" : std::string();
       }},
      {"--levels", true, [](AppOptions& o, const std::string& v) { o.levels = v; return std::string(); }},
      {"--date", true,
       [](AppOptions& o, const std::string& v) {
         o.date = parseDate(v);
         return o.date ? std::string() : "--date: '" + v + "' is not a date of the form YYYY-MM-DD";
       }},
      {"--seed", true,
       [](AppOptions& o, const std::string& v) {
         o.seed = wholeNumber<std::uint64_t>(v);
         return o.seed ? std::string() : "--seed: '" + v + "' is not a whole number";
       }},
      {"--monkey", true,
       [](AppOptions& o, const std::string& v) {
         o.monkey = wholeNumber<int>(v);
         // The optional is tested before it is read. "0" is a whole number but is refused here, as
         // a run needs at least one event.
         return o.monkey && *o.monkey > 0 ? std::string() : "--monkey: '" + v + "' is not a number of events above 0";
       }},
      {"--least-in-game", true,
       [](AppOptions& o, const std::string& v) {
         // Zero is accepted and asks for no more than leaving the option out, though the option
         // still counts as given and so still needs --monkey.
         o.leastInGame = wholeNumber<int>(v);
         return o.leastInGame ? std::string() : "--least-in-game: '" + v + "' is not a number of events";
       }},
      {"--least-interruptions", true,
       [](AppOptions& o, const std::string& v) {
         o.leastInterruptions = wholeNumber<int>(v);
         return o.leastInterruptions ? std::string() : "--least-interruptions: '" + v + "' is not a number";
       }},
      {"--replay", true, [](AppOptions& o, const std::string& v) { o.replay = v; return std::string(); }},
      {"--deep", true, [](AppOptions& o, const std::string& v) { o.deep = v; return std::string(); }},
      {"--level", true,
       [](AppOptions& o, const std::string& v) {
         o.level = wholeNumber<int>(v);
         // Both ends are included: 1 and 35 pass, 0 and 36 are refused.
         if (o.level && *o.level >= 1 && *o.level <= kLevelCount) return std::string();
         return "--level: '" + v + "' is not a level number (1.." + std::to_string(kLevelCount) + ")";
       }},
  };
  return table;
}

}  // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
  AppOptions o;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const OptionSpec* spec = nullptr;
    // Names must match exactly, so "--seed=5" is an unknown option; the value has to be the next
    // argument.
    for (const OptionSpec& s : specs())
      if (arg == s.name) spec = &s;
    if (!spec) {
      // The dash only picks the wording: "-h" is an unknown option, "file.lbs" an unexpected
      // argument.
      if (arg.rfind("-", 0) == 0) return {std::nullopt, "unknown option '" + arg + "'"};
      return {std::nullopt, "unexpected argument '" + arg + "'"};
    }
    // Flags count too: a second --trace is refused just like a second --seed.
    if (!seen.insert(arg).second) return {std::nullopt, "option " + arg + " given twice"};
    std::string value;
    if (spec->takesValue) {
      // "--store --trace" is a forgotten value, not a folder named "--trace".
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
        return {std::nullopt, "option " + arg + " needs a value"};
      // Moving i on keeps the loop from reading the value as an option. A value with a single dash
      // does get here, so "--seed -5" fails with the message about the number.
      value = args[++i];
    }
    if (std::string error = spec->apply(o, value); !error.empty()) return {std::nullopt, error};
  }
  // Help skips the combination rules, so "--help --headless" is accepted. Errors from the loop
  // still win: "--help --bogus" fails.
  if (o.help) return {o, ""};
  // Once this test and the next have passed, a headless run has exactly one of a script and a
  // monkey count. runHeadless in main.cpp relies on that when it dereferences the script without a
  // test. An empty --script value counts as no script.
  if (o.headless && o.script.empty() && !o.monkey) return {std::nullopt, "--headless needs --script FILE or --monkey N"};
  if (!o.script.empty() && o.monkey) return {std::nullopt, "--script and --monkey exclude each other"};
  if (!o.headless && !o.script.empty()) return {std::nullopt, "--script runs only with --headless"};
  if (!o.headless && o.monkey) return {std::nullopt, "--monkey runs only with --headless"};
  if (o.replay && !o.monkey) return {std::nullopt, "--replay goes with --monkey"};
  if (o.deep && !o.monkey) return {std::nullopt, "--deep goes with --monkey"};
  // A walkthrough starts from a new install, on the title page, not on a level's cover.
  if (o.deep && o.level) return {std::nullopt, "--deep and --level exclude each other"};
  // As a script has already been tied to --headless above, this makes --interrupt headless as
  // well.
  if (o.interrupt && o.script.empty()) return {std::nullopt, "--interrupt goes with --script"};
  if (o.leastInGame && !o.monkey) return {std::nullopt, "--least-in-game goes with --monkey"};
  if (o.leastInterruptions && !o.interrupt) return {std::nullopt, "--least-interruptions goes with --interrupt"};
  return {o, ""};
}

// The level range and the default replay name are spelled out in this text, so a change to
// kLevelCount or to the name built in main.cpp has to be made here too.
std::string usage() {
  return "usage: lockbox [options]\n"
         "       lockbox --headless --script FILE [options]\n"
         "       lockbox --headless --monkey N [--seed S] [--level L | --deep FILE] [--replay FILE]\n"
         "               [--least-in-game E] [options]\n"
         "       lockbox --headless --script FILE --interrupt [--least-interruptions I] [options]\n"
         "\n"
         "  --headless        run without a window on a fixed frame clock (needs --script)\n"
         "  --script FILE     the script to play headless; exit 0 when every line held, 1 otherwise\n"
         "  --store DIR       where the saved progress (\"room1\") lives (default: the per-user data folder)\n"
         "  --date YYYY-MM-DD today's date, for the daily rules\n"
         "  --seed N          seed of the random numbers\n"
         "  --level N         start on level N (1..35), open without paying for it\n"
         "  --monkey N        headless: play N random events and check the invariants after each\n"
         "  --deep FILE       with --monkey: first play the first K lines of the script FILE (a level's\n"
         "                    walkthrough; K drawn from the seed), then the random events\n"
         "  --replay FILE     where a failing monkey run writes its events as a script\n"
         "                    (default: monkey-seedS-levelL.lbs in the current folder)\n"
         "  --least-in-game E with --monkey: fail when fewer than E events leave the level in its game stage\n"
         "  --interrupt       with --script: after every input that leaves a clip playing while input\n"
         "                    is on, leave the view, settle, come back, and go on (the level must end)\n"
         "  --least-interruptions I\n"
         "                    with --interrupt: fail when fewer than I interruptions are taken\n"
         "  --levels DIR      the folder of the level modules (default: levels/ next to the executable)\n"
         "  --trace           print the debug trace lines\n"
         "  --help            print this text\n";
}

}  // namespace lb::app
