// A view-jump clip: an animation in a view (as a rule a close-up) whose last frame sends the scene
// to a fixed view, so that a step made there goes on in another view, whose set-up reads the flag
// the starter set. Forms: locked from frame 2 to the last frame, late stop, no lock, or locked to
// the end (the target view starts a clip that takes the lock over).
#pragma once

#include <string>

#include "scene/patterns.h"

namespace lb::scene {

struct ViewJumpClip {
  std::string name;
  std::string className{};
  int last = 2;
  Form form = Form::Standard;  // Standard, LateStop, LockFree or LockNoUnlock
  std::string to;              // the view label the last frame goes to

  Obj obj() const;
};

}  // namespace lb::scene
