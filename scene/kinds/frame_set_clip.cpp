#include "scene/kinds/frame_set_clip.h"

#include <map>

#include "scene/compile.h"
#include "scene/patterns.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const FrameSetClip& c) {
  std::vector<std::string> out;
  std::string name = kindEntry("frame-set clip", c.name);
  if (c.name.empty()) out.push_back(name + ": no instance name");
  int earliest = c.lock == FrameSetClip::Lock::LateStop ? 3 : 2;
  if (c.last < earliest) out.push_back(name + ": last frame " + std::to_string(c.last) + " is too early for its form");
  for (const FrameSetClip::Set& s : c.sets) {
    if (s.at <= 2 || s.at > c.last)
      out.push_back(name + ": set step on frame " + std::to_string(s.at) + " lies outside frames 3 to " +
                    std::to_string(c.last));
    if (s.target.empty()) out.push_back(name + ": a set step names no target");
    if (s.to < 1) out.push_back(name + ": " + s.target + " is sent to frame " + std::to_string(s.to));
  }
  return out;
}

Step setStep(const FrameSetClip::Set& s) {
  Steps then{pose(s.target, s.to)};
  if (!s.chain.empty()) then.push_back(play(s.chain, 2));
  if (s.condition.empty() && then.size() == 1) return then.front();
  return when(all(s.condition), std::move(then));
}

}  // namespace

Obj FrameSetClip::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  static const std::map<Lock, Form> forms = {
      {Lock::None, Form::LockFree}, {Lock::Full, Form::Standard}, {Lock::LateStop, Form::LateStop}};
  // The clip rests before its targets move, so that a target's own frame step (which may start
  // other clips) sees it at rest; input comes back with the last frame's sets.
  Obj o = smallClip(name, className.empty() ? name : className, last, forms.at(lock), false, rests);
  for (const Set& s : sets) o.at(s.at, {setStep(s)});
  return o;
}

}  // namespace lb::scene
