// Flag-held clip: a short decoration (as a rule inside another clip of the scene) whose resting
// frame follows one flag of the scene clip, read once each time the clip is created. With the
// flag at 1 it holds frame 1; with the flag at 0 it plays once through its frames and rests on the
// last. The plain form never locks input and changes nothing; a level may give it an input lock
// (frame 2 to the last frame) and end steps on its last frame (an intro that plays until its flag
// is set).
#pragma once

#include <string>

#include "scene/content.h"

namespace lb::scene {

struct FlagHeldClip {
  std::string name{};
  std::string className{};  // default: the instance name
  std::string flag{};       // a field of the scene clip, 0 or 1
  int last = 2;
  bool locks = false;  // input off from frame 2, back on the last frame
  Steps end{};         // further steps of the last frame, after its rest

  Obj obj() const;
};

}  // namespace lb::scene
