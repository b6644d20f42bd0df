#include "scene/kinds/flag_held_clip.h"

#include "scene/compile.h"
#include "scene/patterns.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const FlagHeldClip& c) {
  std::vector<std::string> out;
  std::string name = kindEntry("flag-held clip", c.name);
  if (c.name.empty()) out.push_back(name + ": no instance name");
  if (c.flag.empty()) out.push_back(name + ": no flag");
  if (c.last < 2) out.push_back(name + ": it needs frames after frame 1 to play");
  return out;
}

}  // namespace

Obj FlagHeldClip::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  // It plays as soon as it is created; frame 1's step, run at creation, stops it under the flag.
  Obj o = smallClip(name, className.empty() ? name : className, last, locks ? Form::Standard : Form::LockFree, true);
  o.at(1, {when({{flag, 1}}, {rest()})});
  if (!end.empty()) o.at(last, end);
  return o;
}

}  // namespace lb::scene
