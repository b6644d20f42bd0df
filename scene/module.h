// A level module in one line: the file that builds a level's tables ends with
//
//   LOCKBOX_SCENE_LEVEL(buildLevel)
//
// where `lb::scene::Level buildLevel()` returns the tables. The module's entry point then makes a
// fresh, checked level timeline on every load; a fault in the tables fails the load with a message
// naming the level, the table and the entry. The build defines LOCKBOX_LEVEL_NUMBER for the
// module of levels/levelNN, which the entry reports, so that the loader refuses it under another
// level's name. Tests build the same level in-process with lb::scene::createLevelRoot(buildLevel()).
#pragma once

#include "platform/services/level_loader.h"
#include "scene/compile.h"

#define LOCKBOX_SCENE_LEVEL(buildFn)                                                                      \
  namespace {                                                                                             \
  std::shared_ptr<::lb::Clip> lockboxSceneLevelRoot() { return ::lb::scene::createLevelRoot(buildFn()); } \
  }                                                                                                       \
  LOCKBOX_DEFINE_LEVEL(lockboxSceneLevelRoot)
