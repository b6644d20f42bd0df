// The table check and the layout check for every level module that the build made: each module
// in the build's level folder is opened, its level started, and its scene's tables checked.
#include <dlfcn.h>

#include <filesystem>

#include "fixture.h"
#include "platform/services/level_loader.h"
#include "tests/support/built_levels.h"

namespace lb::scene::test {
namespace {

namespace fs = std::filesystem;
using lb::test::builtLevels;


struct BuiltLevels : SceneFixture {
  // Opens a module for the rest of the run (its code backs the tables of the scene it made).
  const LevelModuleApi* open(const fs::path& module) {
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      ADD_FAILURE() << dlerror();
      return nullptr;
    }
    auto entry = reinterpret_cast<LevelEntryFn>(dlsym(handle, kLevelEntrySymbol));
    if (!entry) {
      ADD_FAILURE() << module << " has no entry point";
      return nullptr;
    }
    return entry();
  }
};

TEST_F(BuiltLevels, EveryLevelPassesTheTableAndLayoutChecks) {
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
    const CompiledLevel& level = scene().level();
    EXPECT_EQ(level.content.number, number);
    for (const std::string& problem : checkTables(level.content)) ADD_FAILURE() << problem;
    for (const std::string& problem : checkLayout(level)) ADD_FAILURE() << problem;
    root->parent()->removeChild(root.get());
    root.reset();
  }
}

}  // namespace
}  // namespace lb::scene::test
