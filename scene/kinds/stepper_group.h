// Stepper group: click steppers of one view, each stepped by its own tap area, armed and frozen
// as one. While every arming flag is 1 and the group's done flag is 0, a tap on an area steps its
// stepper one frame forward (a stepper on its last frame stays there); the tap that brings a
// stepper to its target frame sets its flag, which stays set when later taps step it on past the
// target. After every tap, armed or not, once every stepper's flag is 1 the group is done: its
// items are shown and armed, `onDone` runs and the done flag is set; from then on taps do nothing.
// So the group is done when each stepper has reached its target once, not when all of them stand
// on their targets together.
//
// The view's set-up registers the areas, poses each stepper whose flag is 1 on its target (the
// others stand on frame 1), and, once every flag is 1, runs `onDone` again and offers the items
// (taken ones hidden). Until then the items are hidden: nothing of them can be tapped.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct StepperGroup {
  struct Stepper {
    std::string area;         // the tap area beside the stepper
    std::string clip;         // the stepped clip
    std::string className{};  // default: the clip's name
    int positions = 2;        // frames 1 .. positions
    int target = 2;
    std::string flag{};       // set when the stepper first shows its target
  };
  std::string view{};
  std::vector<Stepper> steppers{};
  std::vector<std::string> arming{};
  std::string done{};
  std::vector<std::string> items{};  // drawn hidden beside the last stepper; shown once done
  Steps onDone{};                    // further steps of the completing tap and of later entries

  std::vector<std::string> flags() const;
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
