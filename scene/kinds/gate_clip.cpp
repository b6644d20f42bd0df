#include "scene/kinds/gate_clip.h"

#include "scene/compile.h"
#include "scene/patterns.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

int lockFrame(const GateClip& g) { return g.twoStage ? 3 : 2; }
int unlockFrame(const GateClip& g) { return g.lateStop ? g.last - 1 : g.last; }

std::vector<std::string> problems(const GateClip& g) {
  std::vector<std::string> out;
  std::string name = kindEntry("gate clip", g.name);
  if (g.name.empty()) out.push_back(name + ": no instance name");
  if (g.hotspot.empty() || g.to.empty()) out.push_back(name + ": its hotspot needs a name and a view");
  if (g.lateStop && !g.locks) out.push_back(name + ": a late stop needs the input lock");
  // Some frame must animate: between the lock and the unlock, or after the first stage.
  bool tooEarly = g.locks ? unlockFrame(g) <= lockFrame(g) : g.last <= (g.twoStage ? 2 : 1);
  if (tooEarly) out.push_back(name + ": last frame " + std::to_string(g.last) + " is too early for its form");
  return out;
}

}  // namespace

Obj GateClip::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  // The skeleton: frame 1 and the last frame rest; the lock and unlock stand on the form's frames.
  Obj o = smallClip(name, className.empty() ? name : className, last, Form::LockFree);
  if (twoStage) o.at(2, {rest()});
  if (!startFlag.empty()) o.at(2, {set(startFlag)});
  if (locks) {
    o.at(lockFrame(*this), {lockInput()});
    o.at(unlockFrame(*this), {unlockInput()});
  }
  for (const Obj& part : parts) o.add(part);
  Obj spot;
  spot.name = hotspot;
  spot.role = "hotspot";
  spot.first = last;  // the hotspot is there once the gate is open
  o.add(std::move(spot));
  o.at(last, endAction());
  return o;
}

Steps GateClip::endAction() const {
  Steps end;
  if (!flag.empty()) end.push_back(set(flag));
  end.push_back(armHotspot(own(hotspot), to));
  return end;
}

Step GateClip::poseOpen(Needs needs) const {
  Step s = when(std::move(needs), {pose(name, last)});
  s.text = "gate " + name + " open";
  return s;
}

}  // namespace lb::scene
