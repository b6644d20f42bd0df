// The table check and the layout check for every level module that the build made: each module
// in the build's level folder is opened, its level started, and its scene's tables checked.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "fixture.h"
#include "scene/clue_codes.h"
#include "tests/support/built_levels.h"

namespace lb::scene::test {
namespace {

namespace fs = std::filesystem;
using lb::test::builtLevels;

struct BuiltLevels : SceneFixture {
  const LevelModuleApi* open(const fs::path& module) {
    std::string error;
    const LevelModuleApi* api = lb::test::openLevelModule(module, error);
    if (!api) ADD_FAILURE() << error;
    return api;
  }

  // Opens every built level, starts it (its cover's start button) and hands its compiled tables
  // to `fn`, one level at a time.
  void eachStartedLevel(const std::function<void(int, const CompiledLevel&)>& fn) {
    auto levels = builtLevels();
    if (levels.empty()) GTEST_SKIP() << "no level module is built";
    for (const auto& [number, module] : levels) {
      SCOPED_TRACE("level " + std::to_string(number));
      const LevelModuleApi* api = open(module);
      if (!api) continue;
      ASSERT_EQ(api->abiVersion, kLevelAbiVersion);
      try {
        root = api->createRoot();  // checks the tables: a fault throws with every problem named
      } catch (const LevelError& e) {
        ADD_FAILURE() << e.what();
        continue;
      }
      player.stage().addChild(root);
      settle();
      tap("startbtn");
      fn(number, scene().level());
      root->parent()->removeChild(root.get());
      root.reset();
    }
  }
};

TEST_F(BuiltLevels, EveryLevelPassesTheTableAndLayoutChecks) {
  eachStartedLevel([](int number, const CompiledLevel& level) {
    EXPECT_EQ(level.content.number, number);
    for (const std::string& problem : checkTables(level.content)) ADD_FAILURE() << problem;
    for (const std::string& problem : checkLayout(level)) ADD_FAILURE() << problem;
  });
}

// Every code written in a view, as the placeholder art shows it: the texts "code" of the clue views
// and of the views that write one themselves, each line split at " / ".
std::set<std::string> writtenCodes(const Level& level) {
  std::set<std::string> out;
  std::function<void(const std::vector<Obj>&)> walk = [&](const std::vector<Obj>& objects) {
    for (const Obj& o : objects) {
      if (o.name == kClueText && o.text)
        for (std::size_t at = 0; at <= o.initialText.size();) {
          std::size_t end = std::min(o.initialText.find(" / ", at), o.initialText.size());
          out.insert(o.initialText.substr(at, end - at));
          at = end + 3;
        }
      walk(o.children);
    }
  };
  for (const ViewDef& v : level.views) walk(v.objects);
  walk(level.persistent);
  return out;
}

// The codes a player finds without reading them: click steppers that act as soon as they show
// their target, so that tapping round them finds it.
const std::map<int, std::set<std::string>> kFoundByTapping = {
    {9, {"roun: 7", "lin1: 9", "lin2: 8", "lin3: 9"}},  // they stop on their last position
    {17, {"arr: 8"}},                                   // the pointer opens the way on its eighth
    {24, {"jain1: 5", "jain2: 5"}},                     // they stop on their last position
};

// With placeholder art a code that no text spells cannot be learnt in the window: every lock's
// code is written in some view (a clue view's text, or one the level writes with addCodes).
TEST_F(BuiltLevels, EveryLockCodeIsWrittenWhereThePlayerCanReadIt) {
  eachStartedLevel([](int number, const CompiledLevel& compiled) {
    const Level& level = compiled.content;
    std::set<std::string> written = writtenCodes(level);
    auto found = kFoundByTapping.find(number);
    for (const std::string& code : lockCodes(level))
      if (!written.count(code) && (found == kFoundByTapping.end() || !found->second.count(code)))
        ADD_FAILURE() << "the code " << code << " is written nowhere";
  });
}

// A written code names its lock so that no other lock of the level shares the name: the player
// matches a code to its pieces by that name alone.
TEST_F(BuiltLevels, NoTwoLocksOfALevelShareTheNameTheirCodesAreWrittenBy) {
  eachStartedLevel([](int, const CompiledLevel& compiled) {
    std::map<std::string, std::set<std::string>> byName;  // the name a code is written by -> its digits
    for (const std::string& code : lockCodes(compiled.content))
      if (std::size_t colon = code.find(": "); colon != std::string::npos)
        byName[code.substr(0, colon)].insert(code.substr(colon + 2));
    for (const auto& [name, digits] : byName)
      if (digits.size() > 1) ADD_FAILURE() << digits.size() << " locks are named " << name;
  });
}

}  // namespace
}  // namespace lb::scene::test
