/*
 * Turns a ShowClip into a small clip object and into the steps that apply its lists. endAction()
 * is the shared core: obj() puts it on the last frame and redraw() ends with it, so both follow
 * the same condition.
 */
#include "scene/kinds/show_clip.h"

#include <map>

#include "scene/compile.h"
#include "scene/patterns.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const ShowClip& c) {
  std::vector<std::string> out;
  std::string name = kindEntry("show clip", c.name);
  if (c.name.empty()) out.push_back(name + ": no instance name");
  // LateStop gives input back on the last frame, so a locked frame 2 needs a last frame of 3 or
  // more.
  int earliest = c.lock == ShowClip::Lock::LateStop ? 3 : 2;
  if (c.last < earliest) out.push_back(name + ": last frame " + std::to_string(c.last) + " is too early for its form");
  return out;
}

}  // namespace

Step ShowClip::endAction() const {
  Steps lists;
  for (const std::string& o : shows) lists.push_back(show(o));
  for (const std::string& o : hides) lists.push_back(hide(o));
  Step s = when(all(condition), std::move(lists));
  s.text = "show clip " + name + ": its lists";
  return s;
}

Obj ShowClip::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  static const std::map<Lock, Form> forms = {
      {Lock::None, Form::LockFree}, {Lock::Standard, Form::Standard}, {Lock::LateStop, Form::LateStop}};
  Obj o = smallClip(name, className.empty() ? name : className, last, forms.at(lock), false, rests);
  o.at(last, {endAction()});
  return o;
}

// The opposite lists go first because endAction() changes nothing when the condition fails: with a
// flag at 0 the shown objects stay hidden.
Steps ShowClip::redraw() const {
  Steps out;
  for (const std::string& o : shows) out.push_back(hide(o));
  for (const std::string& o : hides) out.push_back(show(o));
  out.push_back(endAction());
  return out;
}

}  // namespace lb::scene
