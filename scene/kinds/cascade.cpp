/*
 * Builds each clip of a chain of animations, and the step that shows the whole chain finished. The
 * order of the links alone decides which clip starts which, so both the clips and the restoring
 * step are derived from that one list.
 */
#include "scene/kinds/cascade.h"

#include <algorithm>

#include "scene/compile.h"
#include "scene/patterns.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

// Gathers all the problems so that one error can report them together; an empty result means the
// cascade is sound. Names must differ because clip() looks a link up by name and would stop at the
// first match.
std::vector<std::string> problems(const Cascade& c) {
  std::vector<std::string> out;
  std::string me = kindEntry("cascade", c.links.empty() ? "" : c.links.front().name);
  if (c.links.size() < 2) out.push_back(me + ": needs two links or more");
  if (c.last < 3) out.push_back(me + ": last frame " + std::to_string(c.last) + " leaves no frame to play");
  for (std::size_t i = 0; i < c.links.size(); ++i)
    for (std::size_t j = i + 1; j < c.links.size(); ++j)
      if (c.links[i].name == c.links[j].name) out.push_back(me + ": " + c.links[i].name + " stands in it twice");
  return out;
}

}  // namespace

bool Cascade::has(const std::string& name) const {
  return std::any_of(links.begin(), links.end(), [&](const Link& l) { return l.name == name; });
}

Obj Cascade::clip(const std::string& name) const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  auto at = std::find_if(links.begin(), links.end(), [&](const Link& l) { return l.name == name; });
  // The front link exists here, as a list of fewer than two has already thrown.
  if (at == links.end()) throw LevelError({kindEntry("cascade", links.front().name) + ": has no link " + name});
  std::string className = at->className.empty() ? at->name : at->className;
  auto next = at + 1;
  // With links a, b and c, asking for b gives a clip that starts c at frame 2, while c has no
  // successor and becomes a one-shot.
  Obj o = next == links.end() ? oneShot(name, className, last, Form::Standard)
                              : chainClip(name, className, last, next->name, 2, Form::LockNoUnlock);
  o.role = role;
  return o;
}

Step Cascade::restore(Needs needs) const {
  Steps poses;
  for (const Link& l : links) poses.push_back(pose(l.name, last));
  Step s = when(std::move(needs), std::move(poses));
  s.text = "cascade " + links.front().name + " at rest";
  return s;
}

}  // namespace lb::scene
