/*
 * Checks how script text becomes commands or error messages, with no player or scene involved.
 * parseScript is given whole texts, and the tests compare the operation, line number, words,
 * numbers and value of each command, or the exact wording of each error. Tables of good and bad
 * lines cover the grammar one line at a time. Later tests look at what only shows in longer input:
 * line counting, cutting of long text, random bytes and very long lines. The last one covers the
 * number formatting used when values are printed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/headless/script.h"

namespace lb {
namespace {

// Names and free text go into words, and numeric arguments into numbers. A typed value and the
// unit of a wait are not part of this table; ReadsValuesAndUnits checks those.
struct GoodLine {
  const char* text;
  Op op;
  std::vector<std::string> words;
  std::vector<double> numbers;
};

TEST(ScriptReader, ReadsEveryCommand) {
  // Spaces around a line and a closing carriage return are dropped. Free text, as in type, text
  // and trace, keeps its inner spaces and stays one word, while the slots of takes are split. In
  // the last entry the byte-order mark is a separate literal because the e of expect would
  // otherwise be read as a further hex digit of the escape.
  const std::vector<GoodLine> cases = {
      {"tap box", Op::Tap, {"box"}, {}},
      {"  taps door9.dol1   3  ", Op::Taps, {"door9.dol1"}, {3}},
      {"tap\tbox\r", Op::Tap, {"box"}, {}},
      {"drag slot1 hit12", Op::Drag, {"slot1", "hit12"}, {}},
      {"press box", Op::Press, {"box"}, {}},
      {"move 10.5 -3", Op::Move, {}, {10.5, -3}},
      {"release", Op::Release, {}, {}},
      {"dial dol 3 1 2", Op::Dial, {"dol"}, {3, 1, 2}},
      {"wait 12", Op::Wait, {}, {12}},
      {"wait 0", Op::Wait, {}, {0}},
      {"wait 2.5s", Op::Wait, {}, {2.5}},
      {"settle", Op::Settle, {}, {}},
      {"settle manual", Op::SettleManual, {}, {}},
      {"settle auto", Op::SettleAuto, {}, {}},
      {"key back", Op::KeyBack, {}, {}},
      {"key backspace", Op::KeyBackspace, {}, {}},
      {"type txt  can dle  ", Op::Type, {"txt", "can dle"}, {}},
      {"type laptop.txt type", Op::Type, {"laptop.txt", "type"}, {}},
      {"idle", Op::Idle, {}, {}},
      {"present", Op::Present, {}, {}},
      {"deactivate", Op::Deactivate, {}, {}},
      {"activate", Op::Activate, {}, {}},
      {"expect screen mainpage", Op::ExpectScreen, {"mainpage"}, {}},
      {"expect stage S3", Op::ExpectStage, {"S3"}, {}},
      {"expect view img2", Op::ExpectView, {"img2"}, {}},
      {"expect flag hit12 1", Op::ExpectFlag, {"hit12"}, {}},
      {"expect coins 25", Op::ExpectCoins, {}, {25}},
      {"expect store lv3 nan", Op::ExpectStore, {"lv3"}, {}},
      {"expect saved lv3 true", Op::ExpectSaved, {"lv3"}, {}},
      {"expect visible box yes", Op::ExpectVisible, {"box"}, {}},
      {"expect frame dol1 3", Op::ExpectFrame, {"dol1"}, {3}},
      {"expect movable ball1 no", Op::ExpectMovable, {"ball1"}, {}},
      {"expect text purchasepanel.totalcoins  You have  25 coins ", Op::ExpectText,
       {"purchasepanel.totalcoins", "You have  25 coins"}, {}},
      {"expect trace level 3   loaded", Op::ExpectTrace, {"level 3   loaded"}, {}},
      {"expect url https://example.com/a?b=1", Op::ExpectUrl, {"https://example.com/a?b=1"}, {}},
      {"expect takes door1 side2  side1", Op::ExpectTakes, {"door1", "side2", "side1"}, {}},
      {"expect takes door1 nothing", Op::ExpectTakes, {"door1", "nothing"}, {}},
      {"expect takes panel.door1 side1", Op::ExpectTakes, {"panel.door1", "side1"}, {}},
      {"expect uses side14 0", Op::ExpectUses, {"side14"}, {0}},
      {"expect uses side14 3", Op::ExpectUses, {"side14"}, {3}},
      {"\xEF\xBB\xBF" "expect screen mainpage", Op::ExpectScreen, {"mainpage"}, {}},  // a byte-order mark
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Script s = parseScript(c.text);
    ASSERT_TRUE(s.ok()) << s.errors[0];
    // The next line takes the first command, so the test must stop here if the count is wrong.
    ASSERT_EQ(s.commands.size(), 1u);
    const Command& cmd = s.commands[0];
    EXPECT_EQ(cmd.op, c.op);
    EXPECT_EQ(cmd.line, 1);
    EXPECT_EQ(cmd.words, c.words);
    EXPECT_EQ(cmd.numbers, c.numbers);
  }
}

TEST(ScriptReader, ReadsValuesAndUnits) {
  // A value keeps its type: true is a boolean and 0 a number, while yes and no are stored as
  // booleans.
  Script s = parseScript(
      "expect flag open true\nexpect flag hit 0\nexpect store lv nan\nexpect flag n 2.5\n"
      "expect visible a yes\nexpect visible a no\nwait 2.5s\nwait 3\n");
  ASSERT_TRUE(s.ok());
  ASSERT_EQ(s.commands.size(), 8u);
  EXPECT_EQ(s.commands[0].value, Value(true));
  EXPECT_EQ(s.commands[1].value, Value(0.0));
  // NaN is not equal to itself, so an equality check could not succeed here.
  EXPECT_TRUE(std::isnan(std::get<double>(s.commands[2].value)));
  EXPECT_EQ(s.commands[3].value, Value(2.5));
  EXPECT_EQ(s.commands[4].value, Value(true));
  EXPECT_EQ(s.commands[5].value, Value(false));
  // The number alone does not tell 2.5 seconds from a count of ticks. This flag does, and whoever
  // runs the command has to look at it.
  EXPECT_TRUE(s.commands[6].seconds);
  EXPECT_FALSE(s.commands[7].seconds);
}

struct BadLine {
  const char* text;
  const char* error;  // the whole message
};

TEST(ScriptReader, RejectsMalformedLinesSayingWhy) {
  // A missing or extra argument brings the usage with it, while an argument of the wrong kind is
  // quoted instead. A # starts a comment only at the beginning of a line; after a command it is
  // one more argument. 99999999999 does not fit in 32 bits but must still be reported as too
  // large, not as something other than a number.
  const std::vector<BadLine> cases = {
      {"jump box", "line 1: jump box: unknown command \"jump\""},
      {"tap", "line 1: tap: missing NAME (usage: tap NAME)"},
      {"tap a b", "line 1: tap a b: extra argument \"b\" (usage: tap NAME)"},
      {"tap box # note", "line 1: tap box # note: extra argument \"#\" (usage: tap NAME)"},
      {"tap a..b", "line 1: tap a..b: NAME is not a valid name: \"a..b\""},
      {"tap .a", "line 1: tap .a: NAME is not a valid name: \".a\""},
      {"drag slot1", "line 1: drag slot1: missing TARGET (usage: drag NAME TARGET)"},
      {"taps box x", "line 1: taps box x: K is not a whole number: \"x\""},
      {"taps box 2.5", "line 1: taps box 2.5: K is not a whole number: \"2.5\""},
      {"taps box 0", "line 1: taps box 0: K must be at least 1: \"0\""},
      {"taps box 99999999999", "line 1: taps box 99999999999: K must be at most 1000000: \"99999999999\""},
      {"move 1 y", "line 1: move 1 y: Y is not a number: \"y\""},
      {"move inf 2", "line 1: move inf 2: X is not a number: \"inf\""},
      {"move 1", "line 1: move 1: missing Y (usage: move X Y)"},
      {"release now", "line 1: release now: extra argument \"now\" (usage: release)"},
      {"dial dol", "line 1: dial dol: missing A B C ... (usage: dial PATH A B C ...)"},
      {"dial dol 1 x", "line 1: dial dol 1 x: frame is not a whole number: \"x\""},
      {"dial dol 0", "line 1: dial dol 0: frame must be at least 1: \"0\""},
      {"wait", "line 1: wait: missing N|Ns (usage: wait N|Ns)"},
      {"wait 2.5", "line 1: wait 2.5: N is not a whole number: \"2.5\" (seconds are written like 2.5s)"},
      {"wait -1s", "line 1: wait -1s: seconds must be a number of at least 0: \"-1s\""},
      {"wait 99999s", "line 1: wait 99999s: seconds must be at most 36000: \"99999s\""},
      {"wait s", "line 1: wait s: N is not a whole number: \"s\" (seconds are written like 2.5s)"},
      {"settle now", "line 1: settle now: extra argument \"now\" (usage: settle)"},
      {"key", "line 1: key: missing the key (usage: key back, key backspace)"},
      {"key home", "line 1: key home: unknown key \"home\" (usage: key back, key backspace)"},
      {"key backspace 2", "line 1: key backspace 2: extra argument \"2\" (usage: key backspace)"},
      {"type", "line 1: type: missing NAME (usage: type NAME TEXT)"},
      {"type txt", "line 1: type txt: missing TEXT (usage: type NAME TEXT)"},
      {"type txt. word", "line 1: type txt. word: NAME is not a valid name: \"txt.\""},
      {"expect", "line 1: expect: missing what to expect (screen, stage, view, flag, coins, store, saved, "
                 "visible, frame, text, trace, url, takes, uses)"},
      {"expect colour red", "line 1: expect colour red: unknown expectation \"colour\" (screen, stage, view, "
                            "flag, coins, store, saved, visible, frame, text, trace, url, takes, uses)"},
      {"expect takes door1", "line 1: expect takes door1: missing SLOT...|nothing (usage: expect takes TARGET "
                             "SLOT...|nothing)"},
      {"expect takes door1 side1 side2.", "line 1: expect takes door1 side1 side2.: SLOT is not a valid name: "
                                          "\"side2.\""},
      {"expect uses side14", "line 1: expect uses side14: missing N (usage: expect uses SLOT N)"},
      {"expect uses side14 -1", "line 1: expect uses side14 -1: N is not a whole number: \"-1\""},
      {"expect uses side14 2 3", "line 1: expect uses side14 2 3: extra argument \"3\" (usage: expect uses SLOT N)"},
      {"expect screen", "line 1: expect screen: missing LABEL (usage: expect screen LABEL)"},
      {"expect flag hit12", "line 1: expect flag hit12: missing V (usage: expect flag NAME V)"},
      {"expect flag hit12 maybe",
       "line 1: expect flag hit12 maybe: V must be a number, true, false or nan: \"maybe\""},
      {"expect store lv1 1 2", "line 1: expect store lv1 1 2: extra argument \"2\" (usage: expect store KEY V)"},
      {"expect saved lv1", "line 1: expect saved lv1: missing V (usage: expect saved KEY V)"},
      {"expect coins many", "line 1: expect coins many: N is not a number: \"many\""},
      {"expect visible box maybe", "line 1: expect visible box maybe: expected yes or no, found \"maybe\""},
      {"expect frame dol1 0", "line 1: expect frame dol1 0: F must be at least 1: \"0\""},
      {"expect text label", "line 1: expect text label: missing STRING (usage: expect text NAME STRING)"},
      {"expect trace", "line 1: expect trace: missing STRING (usage: expect trace STRING)"},
      {"expect url a b", "line 1: expect url a b: extra argument \"b\" (usage: expect url STRING)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Script s = parseScript(c.text);
    // A bad line must leave no half-read command behind.
    EXPECT_TRUE(s.commands.empty());
    // One line gives one error, even where more than one thing could be said about it.
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0], c.error);
  }
}

// A line too long to repeat is shown by its first part and its length, in its error and in the
// words the error quotes; a byte-order mark is skipped at the start of a script only.
TEST(ScriptReader, ShowsALongLineByItsStartAndLength) {
  const std::string word(10 << 20, 'w');
  const std::string shownWord = std::string(120, 'w') + "... (10485760 bytes)";
  struct Long {
    std::string text;
    std::string error;
  };
  const Long cases[] = {
      {word, "line 1: " + shownWord + ": unknown command \"" + shownWord + "\""},
      {"tap a " + word, "line 1: tap a " + std::string(114, 'w') + "... (10485766 bytes): extra argument \"" +
                            shownWord + "\" (usage: tap NAME)"},
      {"taps box " + word, "line 1: taps box " + std::string(111, 'w') + "... (10485769 bytes): K is not a whole "
                               "number: \"" + shownWord + "\""},
      {"tap box\n\xEF\xBB\xBFtap box", "line 2: \xEF\xBB\xBFtap box: unknown command \"\xEF\xBB\xBFtap\""},
  };
  for (const Long& c : cases) {
    // Only the first 40 characters label the case, so that a failure does not print ten megabytes.
    SCOPED_TRACE(c.text.substr(0, 40));
    Script s = parseScript(c.text);
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0], c.error);
  }
  // Cut at a character's start: the 120th byte is inside a two-byte character.
  const std::string accented = std::string(119, 'a') + "\xC3\xA9" + std::string(10, 'b');
  // Cutting after 120 bytes would split the accented letter, so the cut moves back to 119. The
  // full length is 119 + 2 + 10 = 131.
  EXPECT_EQ(shownText(accented), std::string(119, 'a') + "... (131 bytes)");
  // A text of exactly 120 bytes is shown whole, without dots or a length.
  EXPECT_EQ(shownText(std::string(120, 'a')), std::string(120, 'a'));
}

TEST(ScriptReader, CountsLinesAcrossCommentsAndBlanksAndReportsEveryBadLine) {
  Script s = parseScript("# args: --level 1\n\n   # indented comment\ntap box\n\t\nbogus\r\ntaps box\n");
  // Good lines are kept even when others are bad, so a caller has to check for errors before
  // running the commands.
  ASSERT_EQ(s.commands.size(), 1u);
  EXPECT_EQ(s.commands[0].line, 4);
  EXPECT_EQ(s.commands[0].text, "tap box");
  ASSERT_EQ(s.errors.size(), 2u);
  // The carriage return after bogus must not show up in the message.
  EXPECT_EQ(s.errors[0], "line 6: bogus: unknown command \"bogus\"");
  EXPECT_EQ(s.errors[1], "line 7: taps box: missing K (usage: taps NAME K)");
}

TEST(ScriptReader, EmptyAndCommentOnlyTextsHaveNoCommands) {
  for (const char* text : {"", "\n\n", "# only\n  #\n", "\r\n \t \r\n"}) {
    Script s = parseScript(text);
    EXPECT_TRUE(s.ok());
    EXPECT_TRUE(s.commands.empty());
  }
}

// Arbitrary bytes never crash the reader, and every error names its line.
TEST(ScriptReader, SurvivesArbitraryBytes) {
  // Building on real words lets many random lines get past the command name and reach the argument
  // checks. 1e999 is beyond the range of a double and the row of nines beyond 64 bits. The zero
  // byte needs the counted constructor, since a plain literal would end at it and give an empty
  // string.
  const std::vector<std::string> pieces = {"tap", "taps", "dial", "wait", "expect", "flag", "text", "key",
                                           "back", "settle", "1", "0", "-1", "2.5s", "nan", "1e999", "a.b",
                                           "..", ".", "#", " ", "\t", "\n", "\r", std::string(1, '\0'),
                                           "\xff\xfe", "yes", "s", "9999999999999999999999"};
  // The seed is fixed, so a failure comes back on the next run and can be studied.
  std::mt19937 rng(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    int n = int(rng() % 30);
    for (int i = 0; i < n; ++i) {
      // About one piece in four is a raw byte of any value; the others come from the list, with a
      // space after about half of them.
      if (rng() % 4 == 0)
        text += char(rng() % 256);
      else
        text += pieces[rng() % pieces.size()] + (rng() % 2 ? " " : "");
    }
    Script s = parseScript(text);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the word line.
    for (const auto& e : s.errors) ASSERT_EQ(e.rfind("line ", 0), 0u) << e;
    for (const auto& c : s.commands) ASSERT_GE(c.line, 1);
  }
  // One very long valid line shows that the count of numbers after dial has no small limit and
  // that none of them are dropped.
  std::string longLine = "dial d";
  for (int i = 0; i < 100000; ++i) longLine += " 1";
  Script s = parseScript(longLine);
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s.commands[0].numbers.size(), 100000u);
}

TEST(ScriptReader, FormatsNumbersAsScriptsWriteThem) {
  EXPECT_EQ(formatNumber(0), "0");
  // Negative zero prints without its sign, so a report never shows a difference that a script
  // could not express.
  EXPECT_EQ(formatNumber(-0.0), "0");
  EXPECT_EQ(formatNumber(25), "25");
  EXPECT_EQ(formatNumber(2.5), "2.5");
  EXPECT_EQ(formatNumber(-3), "-3");
  EXPECT_EQ(formatNumber(std::nan("")), "nan");
  EXPECT_EQ(formatValue(Value(true)), "true");
  // The number 1 and the boolean true print differently, which keeps a message such as "expected
  // open 1, found true" readable.
  EXPECT_EQ(formatValue(Value(1.0)), "1");
}

}  // namespace
}  // namespace lb
