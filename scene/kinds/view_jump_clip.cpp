#include "scene/kinds/view_jump_clip.h"

#include "scene/compile.h"
#include "scene/steps.h"

namespace lb::scene {

Obj ViewJumpClip::obj() const {
  std::vector<std::string> problems;
  std::string what = kindEntry("view-jump clip", name);
  if (name.empty()) problems.push_back(what + ": no instance name");
  if (to.empty()) problems.push_back(what + ": no view to go to");
  if (form != Form::Standard && form != Form::LateStop && form != Form::LockFree && form != Form::LockNoUnlock)
    problems.push_back(what + ": its form must be standard, late stop, lock-free or locked to the end");
  int firstAnimated = form == Form::LockFree ? 1 : 2;
  if (form == Form::LateStop) firstAnimated = 3;  // the unlock frame must come after the lock
  if (last <= firstAnimated) problems.push_back(what + ": last frame " + std::to_string(last) + " is too early for its form");
  if (!problems.empty()) throw LevelError(std::move(problems));
  // The skeleton's last frame rests (and unlocks as the form says) before the jump.
  return smallClip(name, className.empty() ? name : className, last, form).at(last, {goView(to)});
}

}  // namespace lb::scene
