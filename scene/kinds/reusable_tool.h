// A reusable tool: one slot used on several targets, each use once by its own flag. It stays
// carried after its earlier uses and is hidden on its last: when every use flag is 1 (general
// form), or on the use on its final target (final-target form). A use that repeats may be made
// again: the done target takes the tool, replays, sets its flag again and the tool is kept (until
// the use that completes the flags). Uses in one view form a view group.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct ReusableTool {
  struct Use {
    std::string view;
    std::string target;
    std::string flag;
    Steps effect{};        // default: play the target from frame 2
    Needs needs{};         // further needs of this use
    bool final = false;    // final-target form: this use hides the slot
    bool repeats = false;  // may be used again on this target
  };
  std::string slot;
  std::vector<Use> uses{};
  bool repeats = false;  // every use repeats

  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
