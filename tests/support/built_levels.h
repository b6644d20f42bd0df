// The level modules the build made (build/levels/levelN.so), by level number: the tests that run
// over every built level take them from here, and open them with openLevelModule.
#pragma once

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "platform/services/level_loader.h"

namespace lb::test {

inline std::map<int, std::filesystem::path> builtLevels() {
  namespace fs = std::filesystem;
  std::map<int, fs::path> out;
  const fs::path folder = fs::path(LOCKBOX_BINARY_DIR) / "levels";
  if (!fs::is_directory(folder)) return out;
  static const std::regex name("level([0-9]+)\\.so");
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::smatch m;
    std::string file = entry.path().filename().string();
    if (std::regex_match(file, m, name)) out[std::stoi(m[1])] = entry.path();
  }
  return out;
}

// Opens a module for the rest of the run (its code backs the tables of the scenes it makes);
// nullptr with the reason in `error` when it cannot be opened or has no entry point.
inline const LevelModuleApi* openLevelModule(const std::filesystem::path& module, std::string& error) {
  void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = ::dlerror();
    return nullptr;
  }
  auto entry = reinterpret_cast<LevelEntryFn>(::dlsym(handle, kLevelEntrySymbol));
  if (!entry) {
    error = module.string() + " has no entry point";
    return nullptr;
  }
  return entry();
}

}  // namespace lb::test
