#include "scene/kinds/gate_clip.h"

#include "scene/compile.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const GateClip& g) {
  std::vector<std::string> out;
  std::string name = "gate clip " + (g.name.empty() ? std::string("(no name)") : g.name);
  if (g.name.empty()) out.push_back(name + ": no instance name");
  if (g.hotspot.empty() || g.to.empty()) out.push_back(name + ": its hotspot needs a name and a view");
  int least = g.form == Form::TwoStage ? 4 : g.form == Form::LockFree ? 2 : 3;
  if (g.last < least) out.push_back(name + ": last frame " + std::to_string(g.last) + " is too early for its form");
  if (g.form != Form::Standard && g.form != Form::LockFree && g.form != Form::LateStop && g.form != Form::TwoStage)
    out.push_back(name + ": a gate opens in the standard, lock-free, late-stop or two-stage form");
  return out;
}

}  // namespace

Obj GateClip::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  Obj o = smallClip(name, className.empty() ? name : className, last, form);
  for (const Obj& part : parts) o.add(part);
  Obj spot;
  spot.name = hotspot;
  spot.role = "hotspot";
  spot.first = last;  // the hotspot is there once the gate is open
  o.add(std::move(spot));
  if (!startFlag.empty()) o.at(form == Form::TwoStage ? 3 : 2, {set(startFlag)});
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
