// Guarded pick-up clip: a small clip that the scene starts and that comes to rest with one child
// part, which a tap turns into an inventory slot only while one scene flag has a given value. The
// tap stays registered while the guard does not hold (a later tap may act), plays no sound and
// records the pick-up in a state flag of its own, which hides the part whenever the clip is posed
// at its arming frame again.
#pragma once

#include <string>

#include "scene/builder.h"

namespace lb::scene {

struct GuardedPickupClip {
  std::string name{};       // instance name
  std::string className{};  // default: the instance name
  std::string part{};       // the child that is tapped
  int arming = 2;           // the rest frame, where the part is armed (its last frame)
  bool locks = true;        // input off from frame 2 until the arming frame
  Need guard{};             // the tap acts only while this holds
  std::string slot{};       // shown by the tap
  std::string taken{};      // set by the tap; the part stays hidden once it is 1

  // The clip, its part drawn from the arming frame on.
  Obj obj() const;
  // The part's pick-up rule (slot, taken flag, guard).
  void addTo(LevelBuilder& level) const;
  // A view's redraw: the clip at its arming frame (the part armed again, or hidden when taken)
  // once `when` holds.
  Step poseArmed(Need when) const;
};

}  // namespace lb::scene
