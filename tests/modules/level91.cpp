// A module built for another level ABI version: the loader must refuse it.
#include "platform/services/level_loader.h"

namespace {
std::shared_ptr<lb::Clip> makeRoot() { return std::make_shared<lb::Clip>(); }
}  // namespace

LOCKBOX_LEVEL_EXPORT const lb::LevelModuleApi* lockbox_level() {
  static const lb::LevelModuleApi api{lb::kLevelAbiVersion + 98, 91, &makeRoot};
  return &api;
}
