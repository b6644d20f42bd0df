// Show clip: a small clip whose last frame makes objects of the scene clip visible or invisible,
// always or only when a set of scene flags are all 1. It stores nothing: the visibility it sets
// lasts until its view is next entered, so the views that show the listed objects redraw them from
// the same flags (redraw()). A form that is stepped by taps instead of played puts endAction() on
// the frame that shows.
#pragma once

#include <string>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

struct ShowClip {
  enum class Lock {
    None,      // the scene takes input while it plays
    Standard,  // input off from frame 2 to the last frame
    LateStop,  // input off from frame 2 to the frame before the last
  };

  std::string name{};
  std::string className{};  // default: the instance name
  int last = 2;
  Lock lock = Lock::Standard;
  std::vector<std::string> shows{};      // scene objects made visible
  std::vector<std::string> hides{};      // scene objects made invisible
  std::vector<std::string> condition{};  // flags that must all be 1 (empty: always)
  bool rests = true;                     // false: the last frame does not stop the clip

  Obj obj() const;
  // The lists applied, under the condition, at the moment it runs.
  Step endAction() const;
  // A view's set-up: the shown objects hidden and the hidden ones shown, then the lists applied
  // when the condition holds, so that a re-entered view shows the finished picture at once.
  Steps redraw() const;
};

}  // namespace lb::scene
