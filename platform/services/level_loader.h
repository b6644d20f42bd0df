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

class Sound;

// What a level module exports: a C function named "lockbox_level" returning its LevelModuleApi.
// A module defines it with LOCKBOX_DEFINE_LEVEL(createRootFunction) at file scope, built with
// LOCKBOX_LEVEL_NUMBER defined as the number of the level it holds (the build's
// lockbox_level_number does that), so that a module copied under another level's name is refused.
struct LevelModuleApi {
  int abiVersion;                          // kLevelAbiVersion, first in every version
  int level;                               // the number of the level it holds
  std::shared_ptr<Clip> (*createRoot)();   // the level timeline, fresh on every call
};
inline constexpr int kLevelAbiVersion = 2;
inline constexpr const char* kLevelEntrySymbol = "lockbox_level";
using LevelEntryFn = const LevelModuleApi* (*)();
#define LOCKBOX_LEVEL_EXPORT extern "C" __attribute__((visibility("default")))
#define LOCKBOX_DEFINE_LEVEL(createRootFn)                                                            \
  LOCKBOX_LEVEL_EXPORT const ::lb::LevelModuleApi* lockbox_level() {                                  \
    static const ::lb::LevelModuleApi api{::lb::kLevelAbiVersion, LOCKBOX_LEVEL_NUMBER, &createRootFn}; \
    return &api;                                                                                      \
  }

struct LoadResult {
  bool ok = false;
  std::string error;          // the input/output error's text when !ok
  std::shared_ptr<Clip> root; // the level timeline when ok
};

class LevelLoader {
 public:
  virtual ~LevelLoader() = default;
  // Starts loading level `number`; `done` runs on a later loop turn, owned by `owner` (a
  // one-shot timer of the player: dropped if the owner is destroyed first). Every failure
  // (no such number, no module, a module file that is not a regular file or is cut short, not a
  // level module, another ABI version, a module of another level) comes the same way, as
  // LoadResult{ok=false, error}, with the error also written as a trace line. A loader holds one
  // level: load() first unloads whatever it held.
  virtual void load(int number, WeakObject owner, std::function<void(LoadResult)> done) = 0;
  // Cancels a load under way (its `done` never runs), or destroys the loaded level: the root is
  // removed from its parent (which destroys its tree), the sound service reaps the level's
  // channels, the player drops every callback of the destroyed objects, and the module is
  // closed on the next turn of the loop. The caller must hold no reference (strong or weak) to
  // the level's objects past this turn: code and data of the module are gone afterwards. If the
  // root is still referenced the module is kept loaded instead (with a trace line), so nothing
  // runs on unmapped code. Level code must give every callback it schedules an owner: an
  // ownerless one outlives the level and would run on unmapped code.
  virtual void unload() = 0;
  virtual bool loading() const = 0;
};

// Loads "<folder>/level<N>.so" (dlopen, RTLD_NOW | RTLD_LOCAL), once moduleFileProblem finds the
// file whole. `sound`, if given, is reaped on
// unload so that the level's channels stop with it.
std::unique_ptr<LevelLoader> makeModuleLoader(const std::string& folder, Sound* sound = nullptr);
// The level folder next to the running executable: "<exe dir>/levels".
std::string defaultLevelFolder();

}  // namespace lb
