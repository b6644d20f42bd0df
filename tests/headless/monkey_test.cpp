// The monkey test's own guarantees: a seed gives the same events every time, a failure is reported
// with its event number and leaves a script that plays the run back to the same state, and the
// host invariants catch what they promise to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/headless/monkey.h"
#include "tests/headless/fixture.h"

namespace lb::test {
namespace {

// A scene of three buttons; `plus` adds 1 to the scene field `count`, `bad` writes whatever
// `badValue` says into the flag `hit1`.
struct MonkeyApp : HostedScene {
  double badValue = 1;

  MonkeyApp() {
    auto sceneSymbol = symbol("Scene", 1, 0, 0);
    sceneSymbol->role = "scene";
    sceneSymbol->labels = {{"img1", 1}};
    sceneSymbol->children = {place(symbol("Plus"), "plus", 10, 10), place(symbol("Bad"), "bad", 100, 10),
                             place(symbol("Idle"), "still", 200, 10)};
    hostScene(sceneSymbol);
    scene->set("count", 0);
    scene->set("hit1", 0);
    scene->child("plus")->on(EventType::Tap, "plus", [this](Event&) { scene->set("count", scene->num("count") + 1); });
    scene->child("bad")->on(EventType::Tap, "bad", [this](Event&) { scene->set("hit1", badValue); });
  }

  MonkeyResult run(MonkeyConfig config, const std::vector<Invariant>& checks) {
    std::ostringstream out;
    return runMonkey(config, player, host, checks, out);
  }
};

std::string tempPath(const std::string& name) { return (std::filesystem::temp_directory_path() / name).string(); }

TEST(Monkey, TheSameSeedGivesTheSameEventsAndAnotherSeedOthers) {
  // One app at a time: the player made last is the one whose stage counts.
  auto runOnce = [](std::uint64_t seed, double& count) {
    MonkeyApp app;
    MonkeyResult r = app.run({.events = 300, .seed = seed}, {});
    count = app.scene->num("count");
    return r;
  };
  double countFirst = 0, countSecond = 0, countOther = 0;
  MonkeyResult first = runOnce(7, countFirst);
  MonkeyResult second = runOnce(7, countSecond);
  MonkeyResult other = runOnce(8, countOther);
  ASSERT_TRUE(first.ok) << first.reason;
  EXPECT_EQ(first.lines, second.lines);
  EXPECT_GT(countFirst, 0);  // the events reached the scene
  EXPECT_EQ(countFirst, countSecond);
  EXPECT_NE(first.lines, other.lines);
}

TEST(Monkey, AFailureNamesItsEventAndItsReplayPlaysBackToTheSameState) {
  std::string replay = tempPath("lockbox-monkey-test.lbs");
  std::filesystem::remove(replay);
  MonkeyApp app;
  Invariant fewerThanFive = [&app](bool) -> std::optional<std::string> {
    if (app.scene->num("count") >= 5) return "count reached 5";
    return std::nullopt;
  };
  MonkeyResult result = app.run({.events = 5000, .seed = 3, .replayPath = replay, .scriptArgs = "--seed 3"}, {fewerThanFive});
  ASSERT_FALSE(result.ok);
  EXPECT_GT(result.failedEvent, 0);
  EXPECT_NE(result.reason.find("count reached 5"), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(replay));
  std::ifstream in(replay);
  std::string args, summary;
  std::getline(in, args);
  std::getline(in, summary);
  EXPECT_EQ(args, "# args: --seed 3");
  EXPECT_NE(summary.find("event " + std::to_string(result.failedEvent)), std::string::npos);

  // Played back on a fresh app, the same events lead to the same state.
  MonkeyApp fresh;
  std::ostringstream out;
  EXPECT_EQ(runScript(replay, fresh.player, fresh.host, out), 0) << out.str();
  EXPECT_EQ(fresh.scene->num("count"), 5);
  std::filesystem::remove(replay);
}

TEST(Monkey, ADeepRunPlaysTheFirstKLinesOfItsScriptFirstWithKFromTheSeed) {
  std::string text;
  for (int i = 1; i <= 12; ++i) text += "tap plus\nexpect flag count " + std::to_string(i) + "\n";
  const std::vector<Command> prefix = parseScript(text).commands;
  std::set<int> lengths;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    // One app at a time: the player made last is the one whose stage counts.
    MonkeyResult first = MonkeyApp().run({.events = 50, .seed = seed, .prefix = prefix}, {});
    MonkeyResult again = MonkeyApp().run({.events = 50, .seed = seed, .prefix = prefix}, {});
    ASSERT_TRUE(first.ok) << first.reason;
    ASSERT_GE(first.prefixLines, 1);
    ASSERT_LE(first.prefixLines, static_cast<int>(prefix.size()));
    EXPECT_EQ(first.lines, again.lines);
    for (int i = 0; i < first.prefixLines; ++i) EXPECT_EQ(first.lines[static_cast<std::size_t>(i)], prefix[static_cast<std::size_t>(i)].text);
    EXPECT_EQ(first.lines[static_cast<std::size_t>(first.prefixLines)], "settle");
    lengths.insert(first.prefixLines);
  }
  EXPECT_GT(lengths.size(), 3u);  // the seed draws the length

  // A prefix line that does not hold fails the run before the first event, naming the line.
  MonkeyApp app;
  MonkeyResult r = app.run({.events = 50, .seed = 1, .prefix = parseScript("tap nothere\n").commands}, {});
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.failedEvent, 0);
  EXPECT_NE(r.reason.find("walkthrough line 1 (tap nothere): no object named nothere"), std::string::npos) << r.reason;
}

// The check a deep run's caller makes: the run's first lines are the K walkthrough lines its seed
// drew, in order. A run that skipped them, cut them short, played others or claims another K fails.
TEST(Monkey, ADeepRunThatDidNotPlayItsPrefixIsCaught) {
  std::string text;
  for (int i = 1; i <= 12; ++i) text += "tap plus\nexpect flag count " + std::to_string(i) + "\n";
  const std::vector<Command> prefix = parseScript(text).commands;
  const std::uint64_t seed = 5;
  const int drawn = deepPrefixLength(seed, prefix.size());
  ASSERT_GE(drawn, 2);
  MonkeyResult played = MonkeyApp().run({.events = 50, .seed = seed, .prefix = prefix}, {});
  ASSERT_TRUE(played.ok) << played.reason;
  EXPECT_EQ(deepPrefixNotPlayed(prefix, seed, played), std::nullopt);

  MonkeyConfig plain{.events = 50, .seed = seed};
  MonkeyResult skipped = MonkeyApp().run(plain, {});
  skipped.prefixLines = drawn;  // claims the lines it never played
  MonkeyResult shortOne = played;
  shortOne.lines.erase(shortOne.lines.begin() + drawn - 1);
  MonkeyResult otherLine = played;
  otherLine.lines[0] = "tap still";
  MonkeyResult otherCount = played;
  otherCount.prefixLines = drawn - 1;
  struct Case {
    const char* name;
    const MonkeyResult& result;
    std::string why;
  };
  const std::string playedOf = " of the " + std::to_string(drawn) + " walkthrough lines it drew";
  const Case cases[] = {
      {"no prefix played", skipped, "the deep run played 0" + playedOf},
      {"its last line missing", shortOne, "the deep run played " + std::to_string(drawn - 1) + playedOf},
      {"another first line", otherLine, "the deep run played 0" + playedOf},
      {"another count", otherCount,
       "the deep run counts " + std::to_string(drawn - 1) + " walkthrough lines, not the " + std::to_string(drawn) +
           " it drew"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(deepPrefixNotPlayed(prefix, seed, c.result), c.why);
  }
  EXPECT_EQ(deepPrefixNotPlayed({}, seed, played), "the deep run has no walkthrough lines to play");
}

// A run counts the events after which the level is in its "game" stage, and fails when they fall
// below its floor: here the level enters that stage after event 10 of 100.
TEST(Monkey, ARunCountsItsEventsInTheGameStageAndFailsBelowItsFloor) {
  struct Case {
    int floor;
    bool ok;
  };
  for (const Case c : {Case{0, true}, Case{90, true}, Case{91, false}}) {
    SCOPED_TRACE(c.floor);
    MonkeyApp app;
    app.host.stage = "start";
    int checked = 0;
    Invariant enterGameAfterTen = [&](bool) -> std::optional<std::string> {
      if (++checked == 10) app.host.stage = "game";
      return std::nullopt;
    };
    MonkeyResult r = app.run({.events = 100, .seed = 2, .leastInGame = c.floor}, {enterGameAfterTen});
    EXPECT_EQ(r.eventsRun, 100);
    EXPECT_EQ(r.inGame, 90);
    EXPECT_EQ(r.ok, c.ok) << r.reason;
    if (!c.ok) {
      EXPECT_EQ(r.reason, "only 90 events in the level's game stage, fewer than the 91 the run must spend there");
    }
  }
}

TEST(Monkey, HostInvariantsCatchBadFlagsNegativeCoinsAndAStageGoingBack) {
  {
    MonkeyApp app;
    app.badValue = 2;
    MonkeyResult r = app.run({.events = 2000, .seed = 1}, hostInvariants(app.host));
    ASSERT_FALSE(r.ok);
    EXPECT_NE(r.reason.find("flag hit1 is 2"), std::string::npos) << r.reason;
  }
  {
    MonkeyApp app;
    app.host.balance = -5;
    MonkeyResult r = app.run({.events = 10, .seed = 1}, hostInvariants(app.host));
    ASSERT_FALSE(r.ok);
    EXPECT_NE(r.reason.find("coins below 0"), std::string::npos) << r.reason;
  }
  {
    MonkeyApp app;
    app.host.stage = "game";
    auto checks = hostInvariants(app.host);
    EXPECT_FALSE(checks[1](false));
    app.host.stage = "start";
    auto why = checks[1](false);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("went back"), std::string::npos);
  }
}

// A lock's piece `wheel` of three frames, which a tap steps while the field `armed` is 1, and a
// button `knob` that steps it the same way; the test draws them movable or still.
struct PieceApp : HostedScene {
  PieceApp() {
    auto sceneSymbol = symbol("Scene", 1, 0, 0);
    sceneSymbol->role = "scene";
    sceneSymbol->labels = {{"img1", 1}};
    sceneSymbol->children = {place(symbol("Wheel", 3), "wheel", 10, 10), place(symbol("Knob"), "knob", 100, 10)};
    hostScene(sceneSymbol);
    scene->set("armed", 0);
    Clip* wheel = scene->childAs<Clip>("wheel");
    for (const char* name : {"wheel", "knob"})
      scene->child(name)->on(EventType::Tap, "step", [this, wheel](Event&) {
        if (scene->num("armed") == 1) wheel->gotoAndStop(wheel->currentFrame() % 3 + 1);
      });
  }
  void draw(const std::string& name, ArtHint::Motion motion, const std::string& steps = "") {
    scene->child(name)->hint.motion = motion;
    scene->child(name)->hint.steps = steps;
  }
};

// A tap on a piece must do what its drawing says: a piece drawn movable that stays, or one drawn
// still that moves, fails the run with the piece and its frames; drawn as it behaves, the run holds.
TEST(Monkey, ATapOnALockPieceMustMoveItExactlyWhenItIsDrawnMovable) {
  using M = ArtHint::Motion;
  struct Case {
    const char* piece;
    M motion;
    const char* steps;
    double armed;
    const char* failure;  // "" : the run holds
  };
  const std::vector<Case> cases = {
      {"wheel", M::Movable, "", 0, "wheel is drawn movable, but the tap left wheel on frame 1"},
      {"wheel", M::Still, "", 1, "wheel is drawn still, but the tap moved wheel from frame "},
      {"knob", M::Still, "wheel", 1, "knob is drawn still, but the tap moved knob's wheel from frame "},
      {"knob", M::Movable, "wheel", 0, "knob is drawn movable, but the tap left knob's wheel on frame 1"},
      {"wheel", M::Still, "", 0, ""},
      {"knob", M::Movable, "wheel", 1, ""},
      {"knob", M::None, "", 1, ""},  // not a lock's piece: not judged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.piece) + " armed " + std::to_string(c.armed) + ": " + c.failure);
    PieceApp app;
    app.scene->set("armed", c.armed);
    app.draw(c.piece, c.motion, c.steps);
    std::ostringstream out;
    MonkeyResult r = runMonkey({.events = 300, .seed = 4}, app.player, app.host, {}, out);
    bool holds = std::string(c.failure).empty();
    EXPECT_EQ(r.ok, holds) << r.reason;
    if (!holds) {
      EXPECT_NE(r.reason.find(std::string("after tap ") + c.piece + ": " + c.failure), std::string::npos) << r.reason;
    }
  }
}

}  // namespace
}  // namespace lb::test
