// A real level hosted on a player's stage as the shell would host it, for the benchmarks.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/player.h"
#include "platform/services/level_loader.h"

namespace lb::bench {

inline DisplayObject* findRole(DisplayObject& o, const std::string& role) {
  if (o.role == role) return &o;
  for (auto& c : o.children())
    if (DisplayObject* f = findRole(*c, role)) return f;
  return nullptr;
}

inline DisplayObject* findName(DisplayObject& o, const std::string& name) {
  if (o.name == name) return &o;
  for (auto& c : o.children())
    if (DisplayObject* f = findName(*c, name)) return f;
  return nullptr;
}

// A level on the stage as the shell would host it: loaded, put on display, started.
struct HostedLevel {
  Player player;
  std::unique_ptr<LevelLoader> loader = makeModuleLoader(LOCKBOX_LEVEL_DIR);
  ObjectPtr holder = std::make_shared<DisplayObject>();

  HostedLevel() { player.stage().addChild(holder); }

  // Returns false when the level is not built or does not reach its first view.
  bool start(int number) {
    std::shared_ptr<Clip> root;
    bool failed = false;
    loader->load(number, holder, [&](LoadResult r) {
      failed = !r.ok;
      root = r.root;
    });
    for (int i = 0; i < 100 && !root && !failed; ++i) player.tick();
    if (!root) return false;
    holder->addChild(root);
    for (int i = 0; i < 100 && root->currentLabel() != "start"; ++i) player.tick();
    DisplayObject* button = findName(*root, "startbtn");
    if (!button) return false;
    Point p = button->bounds().centre();
    player.press(p.x, p.y);
    player.release(p.x, p.y);
    for (int i = 0; i < 100; ++i) {
      player.tick();
      if (DisplayObject* scene = findRole(*root, "scene"); scene && !scene->asClip()->currentLabel().empty()) return true;
    }
    return false;
  }
  void unload() { loader->unload(); }
};

// The level modules that are built, by number.
inline std::vector<int> builtLevels() {
  std::vector<int> out;
  for (int n = 1; n <= 35; ++n)
    if (std::filesystem::exists(std::string(LOCKBOX_LEVEL_DIR) + "/level" + std::to_string(n) + ".so")) out.push_back(n);
  return out;
}

}  // namespace lb::bench
