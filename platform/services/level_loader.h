// Loads a level package: the loadable module "level<N>" in the level folder. Only the number comes
// from the caller, so nothing outside can make the loader open another path. Completion (or the
// input/output error) is reported on a later turn of the event loop, never inside load().
// unload() destroys the level's root and everything it started (handlers, timers, tweens,
// deferred calls, sounds), then releases the module.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/clip.h"

namespace lb {

// What a level module exports, under the C name "lockbox_level".
struct LevelModuleApi {
  int abiVersion;                          // kLevelAbiVersion
  std::shared_ptr<Clip> (*createRoot)();   // the level timeline, fresh on every call
};
inline constexpr int kLevelAbiVersion = 1;
#define LOCKBOX_LEVEL_EXPORT extern "C" __attribute__((visibility("default")))

struct LoadResult {
  bool ok = false;
  std::string error;          // the input/output error's text when !ok
  std::shared_ptr<Clip> root; // the level timeline when ok
};

class LevelLoader {
 public:
  virtual ~LevelLoader() = default;
  // Starts loading level `number`; `done` runs on a later loop turn, owned by `owner`.
  virtual void load(int number, WeakObject owner, std::function<void(LoadResult)> done) = 0;
  // Cancels a load under way, or destroys the loaded level and releases its module.
  virtual void unload() = 0;
  virtual bool loading() const = 0;
};

// Loads "<folder>/level<N>.so".
std::unique_ptr<LevelLoader> makeModuleLoader(const std::string& folder);
// The level folder next to the running executable: "<exe dir>/levels".
std::string defaultLevelFolder();

}  // namespace lb
