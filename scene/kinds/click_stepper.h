// Click stepper: one clip that each tap steps one frame forward; its frame is its position and
// nothing else keeps it, so every entry of its view shows it on frame 1 unless the view poses it.
// Plain form: every tap steps and sets the step flag. Further forms add to it:
//  - armed: taps do nothing while an arming flag is 0;
//  - target: the tap that brings the clip to the target frame sets the reached flag, shows and
//    arms the items and runs the further steps; from then on taps do nothing; re-posed, the view
//    puts a reached stepper back on its target with its items offered again (taken ones hidden);
//  - separate button: a button beside the clip takes the taps (several pairs may share a view);
//  - cycling: one frame past the last position sends the clip straight back to frame 1;
//  - target held by the clip: the clip's target frame sets a flag each time it is shown (no
//    reached flag; taps go on stepping);
//  - shown when placed: the clip is hidden until a drop (place()) shows it and sets its flag.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct ClickStepper {
  std::string view{};       // the view that holds it
  std::string clip{};       // the stepped clip
  std::string className{};  // default: the clip's name
  int positions = 2;        // frames 1 .. positions
  std::string button{};     // separate tap target ("" : the clip itself, hand cursor)
  std::string stepFlag{};   // set by every tap that steps ("" : none)
  std::vector<std::string> arming{};
  int target = 0;                    // 0: no target frame
  std::string reached{};             // set on reaching the target; then taps do nothing
  std::vector<std::string> items{};  // drawn hidden in the view; shown and armed on reaching
  Steps onReach{};                   // further steps of the reaching tap
  bool rePose = false;               // the view poses a reached stepper on its target
  bool cycles = false;
  std::string targetFlag{};  // target held by the clip: set whenever the clip shows `target`
  std::string placed{};      // shown when placed: hidden on entry until this flag is 1
  bool addsClip = true;      // false: the level draws the clip (and button) itself

  std::string tapTarget() const { return button.empty() ? clip : button; }
  std::string handler() const { return tapTarget() + "fun"; }
  // The stepped clip as an object: its positions, and for cycling the frame that returns to 1.
  Obj obj() const;
  // The effect of the drop that places a "shown when placed" stepper: the clip shown, flag set.
  Steps place() const;
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
