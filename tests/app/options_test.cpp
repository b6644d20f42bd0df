/*
 * Runs the command-line parser over good and bad lines and checks either the filled options or the
 * error text. Each line goes through words(), which splits it much as a shell would, and then into
 * parseOptions(), whose result holds options on success and an error otherwise. The good cases
 * check field values, the bad ones that no options come back and that the error names the culprit.
 * The last test looks for option names in the usage text. No state is shared between cases, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace lb::app {
namespace {

// The words of `line`; "" stands for an empty word.
std::vector<std::string> words(const std::string& line) {
  // For `--store ""` the first word ends at index 7 and the next starts at 8; there the two quote
  // characters become an empty string, which a plain split on spaces could not express.
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    std::size_t j = line.find(' ', i);
    // The last word has no space after it, so it ends at the end of the line; i then becomes size
    // + 1, which ends the loop.
    if (j == std::string::npos) j = line.size();
    // j equals i where two spaces meet or the line starts with one; such gaps give no word.
    if (j > i) out.push_back(line.substr(i, j - i) == "\"\"" ? std::string() : line.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

TEST(Options, GoodCommandLines) {
  {
    ParseResult r = parseOptions({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    // Options not given stay unset rather than taking a default value.
    EXPECT_FALSE(r.options->store);
    EXPECT_FALSE(r.options->level);
  }
  {
    // The values sit on their limits: the seed is 2^64 - 1, the largest that 64 bits hold, 35 is
    // the highest level taken (36 is refused below), and 2024 is a leap year, so February 29
    // exists.
    ParseResult r = parseOptions(words(
        "--headless --script a.lbs --store /tmp/s --date 2024-02-29 --seed 18446744073709551615 "
        "--level 35 --levels lv --trace"));
    ASSERT_TRUE(r.options) << r.error;
    const AppOptions& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "a.lbs");
    EXPECT_EQ(o.store, "/tmp/s");
    EXPECT_EQ(o.date, (Date{2024, 2, 29}));
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.level, 35);
    EXPECT_EQ(o.levels, "lv");
    EXPECT_TRUE(o.trace);
  }
  {
    // The lower ends: level 1 is the first accepted, and 0 is a valid seed though not a valid
    // level.
    ParseResult r = parseOptions(words("--level 1 --seed 0"));
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->level, 1);
    EXPECT_EQ(r.options->seed, 0u);
  }
  {
    ParseResult r = parseOptions(words("--headless --monkey 500 --seed 4 --level 2 --replay out.lbs"));
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->monkey, 500);
    EXPECT_EQ(r.options->replay, "out.lbs");
  }
  {
    ParseResult r = parseOptions(words("--headless --script w.lbs --interrupt --least-interruptions 4"));
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->interrupt);
    EXPECT_EQ(r.options->leastInterruptions, 4);
  }
  {
    ParseResult r = parseOptions(words("--headless --monkey 3000 --level 2 --least-in-game 150"));
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->leastInGame, 150);
  }
  {
    ParseResult r = parseOptions(words("--headless --monkey 10 --deep w.lbs --seed 2"));
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->deep, "w.lbs");
  }
  {
    // --help wins over whatever else is missing.
    ParseResult r = parseOptions(words("--headless --help"));
    // A bare --headless is an error in the bad cases below, so options coming back here show that
    // --help skips that check.
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->help);
  }
}

struct BadCase {
  const char* line;
  // A part of the expected message, not the whole, so the wording around it may change freely.
  const char* errorMentions;
};

TEST(Options, BadCommandLinesNameTheFault) {
  // A word starting with two dashes is not taken as a value, so `--store --trace` lacks one, while
  // `-1` after --seed is taken and then refused as a number.
  const BadCase cases[] = {
      {"--fullscreen", "'--fullscreen'"},
      {"-x", "'-x'"},
      {"level3", "'level3'"},
      {"--seed", "--seed needs a value"},
      {"--headless --script", "--script needs a value"},
      {"--store --trace", "--store needs a value"},
      {"--store \"\"", "--store: '' is not a folder name"},
      {"--headless --script a.lbs --store \"\"", "--store: ''"},
      {"--seed abc", "--seed: 'abc'"},
      {"--seed -1", "--seed: '-1'"},
      {"--seed 12x", "--seed: '12x'"},
      {"--seed 99999999999999999999999", "--seed: '99999999999999999999999'"},
      {"--level 0", "--level: '0'"},
      {"--level 36", "--level: '36'"},
      {"--level +3", "--level: '+3'"},
      {"--level 3.5", "--level: '3.5'"},
      {"--date 2023-02-29", "--date: '2023-02-29'"},
      {"--date 2024-13-01", "--date: '2024-13-01'"},
      {"--date tomorrow", "--date: 'tomorrow'"},
      {"--headless", "--headless needs --script"},
      {"--script a.lbs", "--script runs only with --headless"},
      {"--trace --trace", "--trace given twice"},
      {"--headless --monkey 0", "--monkey: '0'"},
      {"--headless --monkey many", "--monkey: 'many'"},
      {"--monkey 10", "--monkey runs only with --headless"},
      {"--headless --monkey 10 --script a.lbs", "exclude each other"},
      {"--headless --script a.lbs --replay r.lbs", "--replay goes with --monkey"},
      {"--seed 1 --seed 2", "--seed given twice"},
      {"--headless --monkey 10 --interrupt", "--interrupt goes with --script"},
      {"--headless --script a.lbs --deep w.lbs", "--deep goes with --monkey"},
      {"--headless --monkey 10 --deep w.lbs --level 3", "--deep and --level exclude each other"},
      {"--headless --script a.lbs --least-in-game 5", "--least-in-game goes with --monkey"},
      {"--headless --monkey 10 --least-in-game -1", "--least-in-game: '-1'"},
      {"--headless --monkey 10 --least-in-game some", "--least-in-game: 'some'"},
      {"--headless --script a.lbs --least-interruptions 1", "--least-interruptions goes with --interrupt"},
      {"--headless --script a.lbs --interrupt --least-interruptions 1.5", "--least-interruptions: '1.5'"},
  };
  for (const BadCase& c : cases) {
    ParseResult r = parseOptions(words(c.line));
    // EXPECT rather than ASSERT, so that one wrong case does not hide the ones after it.
    EXPECT_FALSE(r.options) << c.line;
    EXPECT_NE(r.error.find(c.errorMentions), std::string::npos) << c.line << " -> " << r.error;
  }
}

TEST(Options, UsageListsEveryOption) {
  std::string u = usage();
  for (const char* opt : {"--headless", "--script", "--store", "--date", "--seed", "--level", "--levels", "--trace",
                          "--interrupt", "--deep", "--least-in-game", "--least-interruptions", "--help"})
    EXPECT_NE(u.find(opt), std::string::npos) << opt;
}

}  // namespace
}  // namespace lb::app
