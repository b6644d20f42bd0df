// Frame-set clip: an animation that rests other clips of the scene on fixed frames, on its last
// frame or at timed frames along the way, each step only when its flags are all 1 as it runs. It
// keeps no state but its frame and never writes a flag. Going straight to a frame (a view resting
// it on its last frame) runs only that frame's steps.
#pragma once

#include <string>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

struct FrameSetClip {
  enum class Lock {
    None,      // the scene takes input while it plays
    Full,      // input off from frame 2 to the last frame
    LateStop,  // input off from frame 2 to the frame before the last
  };

  // Rests `target` (a child of the scene clip) on `to` when frame `at` runs and `condition` holds;
  // `chain`, when named, is then played from frame 2 as well.
  struct Set {
    int at = 0;
    std::string target{};
    int to = 2;
    std::vector<std::string> condition{};
    std::string chain{};
  };

  std::string name{};
  std::string className{};  // default: the instance name
  int last = 2;
  Lock lock = Lock::Full;
  std::vector<Set> sets{};  // in the order they are tried within a frame
  bool rests = true;        // false: the last frame plays on to frame 1, which rests

  Obj obj() const;
};

}  // namespace lb::scene
