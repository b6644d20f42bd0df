// The level modules the build made (build/levels/levelN.so), by level number: the tests that run
// over every built level take them from here.
#pragma once

#include <filesystem>
#include <map>
#include <regex>
#include <string>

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

}  // namespace lb::test
