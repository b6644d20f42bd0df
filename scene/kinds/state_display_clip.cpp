/*
 * Builds a clip that redraws its parts from the scene's flags whenever its display frame runs. obj
 * checks the definition, gives the resting frames their stops, puts the steps from draw on the
 * display frame and adds one child per part. The flags are tested when those steps run, not when
 * the clip is built.
 */
#include "scene/kinds/state_display_clip.h"

#include "scene/compile.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const StateDisplayClip& c) {
  std::vector<std::string> out;
  std::string name = kindEntry("state-display clip", c.name);
  if (c.name.empty()) out.push_back(name + ": no instance name");
  if (c.display != 1 && c.display != 2) out.push_back(name + ": display frame must be 1 or 2");
  if (c.frames != 0 && c.frames < c.display) out.push_back(name + ": fewer frames than its display frame");
  if (c.parts.empty()) out.push_back(name + ": no parts");
  for (const StateDisplayClip::Part& p : c.parts)
    if (p.child.empty() || p.flag.empty()) out.push_back(name + ": a part needs a child and a flag");
  return out;
}

}  // namespace

Steps StateDisplayClip::draw() const {
  Steps out{rest()};
  // Hiding comes first, so a part whose flag has gone back to 0 since the last run does not stay
  // shown.
  if (form == Form::ShowByFlag)
    for (const Part& p : parts) out.push_back(hide(own(p.child)));
  for (const Part& p : parts) {
    switch (form) {
      case Form::ShowByFlag: out.push_back(when(all({p.flag}), {show(own(p.child))})); break;
      case Form::HideByFlag: out.push_back(when(all({p.flag}), {hide(own(p.child))})); break;
      case Form::PoseByFlag: out.push_back(when(all({p.flag}), {pose(own(p.child), 2)})); break;
    }
  }
  return out;
}

Obj StateDisplayClip::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  Obj o;
  o.name = name;
  o.className = className.empty() ? name : className;
  o.role = role;
  // With display 2, frames 0 gives two frames; frames 3 leaves a third, which gets only a rest
  // below.
  o.frames = frames ? frames : display;
  if (display == 2) o.at(1, {rest()});
  o.at(display, draw());
  if (o.frames > display) o.at(o.frames, {rest()});  // a further picture, shown without a step
  for (const Part& p : parts) {
    Obj child;
    child.name = p.child;
    child.role = "prop";
    child.frames = form == Form::PoseByFlag ? 2 : 1;
    // A part to be posed has to wait on frame 1 until its flag sends it to frame 2.
    if (form == Form::PoseByFlag) child.at(1, {rest()});
    o.add(std::move(child));
  }
  return o;
}

}  // namespace lb::scene
