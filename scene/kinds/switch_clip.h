// A switch clip: a clip holding switch parts of two frames (1 off, 2 on); one tap turns a part on
// for good and sets the part's own scene flag. At its live frame the clip rests and arms its parts
// (hand cursor, the tap `<part>fun`), posing on those whose flags are 1. A tap needs the enabling
// flags; a joint group, when given, runs its effect once, on the tap that completes the group
// (a group whose parts stand in several clips is given to each of them).
// The clip never locks input and plays nothing.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct SwitchClip {
  struct Part {
    std::string name;
    std::string flag;
  };
  std::string name;
  std::string className{};
  std::vector<Part> parts{};
  int live = 1;                     // the frame at which the parts are armed
  Needs enabling{};                 // every tap needs these
  std::vector<std::string> group{};  // joint group: flags, possibly of other clips' parts
  Steps effect{};                   // run once when the whole group is 1, by the completing tap

  Obj obj() const;
};

}  // namespace lb::scene
