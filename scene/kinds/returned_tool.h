// A returned tool: one slot used on several targets, each once, that is hidden on every use and
// given back by the target. Each target is a clip that the tool starts (it plays from frame 2,
// lock-free by default) and that comes to rest grown on its arming frame with one child part; a
// tap on the part shows the tool again and records the return in the target's own flag, which
// keeps the part hidden on every later pose. The use that completes the planted flags sets the
// all-done flag at once: from then on no part gives the tool back, so it stays used up.
// Each target's close-up shows the live clip, posed grown once planted; main views may show a
// picture of it (no part, no taps), posed from the same flag.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/guarded_pickup_clip.h"

namespace lb::scene {

struct ReturnedTool {
  struct Target {
    std::string view{};       // the close-up where the tool is used on it
    std::string name{};       // the target clip
    std::string className{};  // default: the name
    std::string planted{};    // set by the use
    std::string part{};       // the child that gives the tool back
    std::string returned{};   // set by the tap on the part
    std::string copyIn{};     // a main view with a picture of it ("": none)
    std::string copyNear{};   // the hotspot that picture stands beside
  };
  std::string slot{};
  std::vector<Target> targets{};
  std::string allDone{};  // set once every planted flag is 1
  int grown = 2;          // the targets' rest frame, where the part is armed
  bool locks = false;     // the targets hold input while they grow

  // Target k's clip (a guarded pick-up clip whose guard is the all-done flag at 0).
  GuardedPickupClip clipOf(const Target& t) const;
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
