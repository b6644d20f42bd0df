// The monkey's check of the marks against the game: a drag of a slot at rest fails when the marks
// of the places it is let go over do not say whether the drop changes a field of the scene.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/drop_check.h"
#include "platform/headless/monkey.h"
#include "platform/headless/script_driver.h"
#include "tests/headless/fixture.h"

namespace lb::test {
namespace {

// A slot side1 and a drop spot; a release of side1 over the spot sets hit1 when `takes`, or, when
// `ends` too, ends the level (its stage "gover", then unloaded) and sets nothing.
struct DropApp : HostedScene {
  bool takes = false;
  bool ends = false;

  DropApp() {
    auto sceneSymbol = symbol("Scene", 1, 0, 0);
    sceneSymbol->role = "scene";
    sceneSymbol->labels = {{"img1", 1}};
    // The slot over the spot, so that its release lands on it.
    sceneSymbol->children = {place(symbol("Spot", 1, 60, 60), "spot", 200, 100),
                             place(symbol("Tile", 1, 30, 30), "side1", 10, 10)};
    hostScene(sceneSymbol);
    scene->set("hit1", 0);
    DisplayObject* slot = scene->child("side1");
    DisplayObject* spot = scene->child("spot");
    slot->role = "slot";
    spot->dropSpot = true;
    slot->on(EventType::Press, "drag", [this, slot](Event&) { player.startDrag(*slot); });
    slot->on(EventType::Release, "drop", [this, slot, spot](Event&) {
      player.stopDrag();
      if (takes && slot->hitTestObject(*spot)) {
        if (!ends) {
          scene->set("hit1", 1);
        } else {
          host.stage = "gover";
          host.level = nullptr;
        }
      }
      slot->x = 10;
      slot->y = 10;
    });
  }

  void mark(const std::string& slot) { scene->child("spot")->hint.fits = {{"itm1", "Tile", slot}}; }
};

TEST(DropMarkCheck, ADragFailsWhereTheMarksDoNotTellWhatTheDropDoes) {
  struct Case {
    const char* what;
    const char* copy;  // the slot whose copy the spot shows ("": none)
    bool takes;
    const char* failure;  // "": the check holds
    bool ends = false;
  };
  const std::vector<Case> cases = {
      {"a copy shown, the drop taken", "side1", true, ""},
      {"no copy, the drop refused", "", false, ""},
      {"a copy shown, the drop refused", "side1", false,
       "the drop of side1 on spot was refused (it changed no field), though spot showed its copy"},
      {"no copy, the drop taken", "", true,
       "the drop of side1 on spot changed hit1 (0 -> 1), though no place it was let go over showed its copy"},
      {"another slot's copy, the drop taken", "side2", true,
       "the drop of side1 on spot changed hit1 (0 -> 1), though no place it was let go over showed its copy"},
      {"a copy shown, the drop ends the level", "side1", true, "", true},
      {"no copy, the drop ends the level", "", true,
       "the drop of side1 on spot changed the level's stage (S1 -> gover), though no place it was let go over "
       "showed its copy",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DropApp app;
    app.takes = c.takes;
    app.ends = c.ends;
    if (*c.copy) app.mark(c.copy);
    std::ostringstream out;
    ScriptSession session(app.player, app.host, out);
    DropMarkCheck check(app.player, app.host);
    ASSERT_TRUE(check.applies("side1", "spot"));
    check.before("side1", "spot");
    Script drag = parseScript("drag side1 spot\nsettle");
    for (const Command& command : drag.commands) ASSERT_EQ(session.execute(command), std::nullopt);
    EXPECT_EQ(check.after().value_or(""), c.failure);
  }
}

TEST(DropMarkCheck, OnlyADragOfASlotAtRestIsChecked) {
  DropApp app;
  EXPECT_FALSE(DropMarkCheck(app.player, app.host).applies("spot", "side1")) << "no slot";
  app.scene->mouseChildren = false;
  EXPECT_FALSE(DropMarkCheck(app.player, app.host).applies("side1", "spot")) << "input off";
}

// The monkey makes the check at its drags, and its replay plays them as it did.
TEST(DropMarkCheck, TheMonkeyFailsOnAMarkThatLiesWithItsReplay) {
  DropApp app;
  app.mark("side1");  // shown, but never taken
  std::ostringstream out;
  MonkeyResult r = runMonkey({.events = 2000, .seed = 1}, app.player, app.host, {}, out);
  ASSERT_FALSE(r.ok);
  EXPECT_NE(r.reason.find("was refused (it changed no field), though spot showed its copy"), std::string::npos)
      << r.reason;
  ASSERT_GE(r.lines.size(), 3u);
  EXPECT_EQ(r.lines[r.lines.size() - 3], "wait 1");
  EXPECT_EQ(r.lines.back(), "settle");
}

// A deep run checks the drags of its walkthrough lines too, where the walkthrough's own settles
// leave the level at rest around them; under `settle manual` they are not judged.
TEST(DropMarkCheck, ADeepRunChecksTheDragsOfItsWalkthroughLines) {
  struct Case {
    const char* prefix;
    const char* failure;  // "": the run holds
  };
  const Case cases[] = {
      {"drag side1 spot\n", "walkthrough line 1 (drag side1 spot): the drop of side1 on spot was refused"},
      {"settle manual\ndrag side1 spot\nsettle\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    DropApp app;
    app.mark("side1");  // shown, but never taken
    std::vector<Command> prefix = parseScript(c.prefix).commands;
    std::ostringstream out;
    // A seed that draws the whole prefix; one event of its own, which is no drag of a slot.
    MonkeyConfig config{.events = 1, .seed = 1, .prefix = prefix};
    while (deepPrefixLength(config.seed, prefix.size()) != static_cast<int>(prefix.size())) ++config.seed;
    MonkeyResult r = runMonkey(config, app.player, app.host, {}, out);
    if (!*c.failure) {
      EXPECT_TRUE(r.ok) << r.reason;
      continue;
    }
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.failedEvent, 0);
    EXPECT_NE(r.reason.find(c.failure), std::string::npos) << r.reason;
  }
}

}  // namespace
}  // namespace lb::test
