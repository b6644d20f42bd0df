/*
 * Builds a clip that halts at its middle frame until its flags are set, along with the steps that
 * start it and show it finished. obj() first rejects frame numbers out of order, then lays the
 * rest, lock, test and end steps over a lock-free skeleton. contribute() plays from the first
 * part's start, so the middle-frame test is reached again after a contribution.
 */
#include "scene/kinds/wait_for_flags_clip.h"

#include "scene/compile.h"
#include "scene/patterns.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const WaitForFlagsClip& c) {
  std::vector<std::string> out;
  std::string what = kindEntry("wait-for-flags clip", c.name);
  if (c.name.empty()) out.push_back(what + ": no instance name");
  if (c.flags.empty()) out.push_back(what + ": no flags to wait for");
  int first = c.restsOnTwo ? 3 : 2;
  if (c.from < first) out.push_back(what + ": its first part starts before frame " + std::to_string(first));
  if (c.middle <= c.from) out.push_back(what + ": its middle frame does not follow the first part's start");
  if (c.last <= c.middle) out.push_back(what + ": its end frame does not follow its middle frame");
  int lockAt = c.lockFrom == 0 ? c.from : c.lockFrom;
  // The lock must come before the middle frame, whose waiting branch releases it: with from 2 and
  // middle 8, frames 2 to 7 are accepted.
  if (c.locks && (lockAt < c.from || lockAt >= c.middle))
    out.push_back(what + ": its input lock is not inside its first part");
  return out;
}

}  // namespace

Obj WaitForFlagsClip::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  Obj o = smallClip(name, className.empty() ? name : className, last, Form::LockFree);
  if (restsOnTwo) o.at(2, {rest()});
  if (locks) o.at(lockFrom == 0 ? from : lockFrom, {lockInput()});
  Steps pass;
  if (!passFlag.empty()) pass.push_back(set(passFlag));
  // Frame middle + 1 exists because problems() requires last to be greater than middle.
  pass.push_back(play(own(), middle + 1));
  Steps wait = {rest()};
  if (locks) wait.push_back(unlockInput());
  o.at(middle, {when(all(flags), pass, wait)});
  if (locks) o.at(last, {unlockInput()});
  holdsItems(o, items, last);
  if (!end.empty()) o.at(last, end);
  return o;
}

Step WaitForFlagsClip::contribute() const { return play(name, from); }

Step WaitForFlagsClip::poseDone() const {
  return when(all(passFlag.empty() ? flags : std::vector<std::string>{passFlag}), {pose(name, last)});
}

}  // namespace lb::scene
