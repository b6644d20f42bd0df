/*
 * Builds clips from a few stock timelines that differ in where they rest and where they lock and
 * unlock input. smallClip() lays down the timeline, and the other clip builders start from it and
 * add to its last frame: items, a flag, a follow-on clip or the end of the level. Since they share
 * that frame, the extra steps take place where the clip has run through.
 */
#include "scene/patterns.h"

#include "scene/steps.h"

namespace lb::scene {

// A clip that does not play at once rests on frame 1 until something plays it. With Form::Standard
// and a last of 20, input is locked on frame 2 and released on 20, together with the rest.
Obj smallClip(std::string name, std::string className, int last, Form form, bool playsAtOnce, bool restsAtEnd) {
  Obj o;
  o.name = std::move(name);
  o.className = std::move(className);
  o.role = "clip";
  o.frames = last;
  o.autoPlay = playsAtOnce;
  if (!playsAtOnce) o.at(1, {rest()});
  switch (form) {
    case Form::Standard:
      o.at(2, {lockInput()});
      o.at(last, {rest(), unlockInput()});
      break;
    // Input comes back one frame before the clip rests.
    case Form::LateStop:
      o.at(2, {lockInput()});
      o.at(last - 1, {unlockInput()});
      o.at(last, {rest()});
      break;
    // Frame 2 is a resting place of its own with input still free; the lock waits for frame 3,
    // when the clip is played on.
    case Form::TwoStage:
      o.at(2, {rest()});
      o.at(3, {lockInput()});
      o.at(last, {rest(), unlockInput()});
      break;
    case Form::TwoStageNoLock:
      o.at(2, {rest()});
      o.at(last, {rest()});
      break;
    case Form::LockFree:
      o.at(last, {rest()});
      break;
    case Form::UnlockOnly:
      o.at(last, {rest(), unlockInput()});
      break;
    case Form::LockNoUnlock:
      o.at(2, {lockInput()});
      o.at(last, {rest()});
      break;
  }
  // The first step is erased unchecked, so a new form must also put rest() first on its last
  // frame. Form::Standard keeps its unlock; Form::LockFree has nothing left, and the frame's entry
  // goes too.
  if (!restsAtEnd) {
    Steps& end = o.steps[last];
    end.erase(end.begin());  // every form's last frame starts with its rest
    if (end.empty()) o.steps.erase(last);
  }
  return o;
}

// Splits a clip into stages: with frame 10, input is free while the clip rests there and locked
// again from 11.
Obj& stageBreak(Obj& o, int frame) {
  o.at(frame, {rest(), unlockInput()});
  return o.at(frame + 1, {lockInput()});
}

std::vector<Obj> itemsInside(const std::vector<std::string>& names, int from) {
  std::vector<Obj> out;
  for (auto& n : names) {
    Obj item;
    item.name = n;
    item.role = "item";
    item.first = from;
    out.push_back(std::move(item));
  }
  return out;
}

// An empty list returns early, so no arming step without paths is added.
Obj& armsInside(Obj& o, const std::vector<std::string>& items, int frame) {
  if (items.empty()) return o;
  std::vector<Path> paths;
  for (const std::string& i : items) paths.push_back(own(i));
  return o.at(frame, {armItems(std::move(paths))});
}

// The same frame serves as the items' first frame and as the arming frame, so nothing is armed
// before it is there.
Obj& holdsItems(Obj& o, const std::vector<std::string>& items, int from) {
  for (Obj& item : itemsInside(items, from)) o.add(std::move(item));
  return armsInside(o, items, from);
}

Obj oneShot(std::string name, std::string className, int last, Form form) {
  return smallClip(std::move(name), std::move(className), last, form);
}

Obj reveal(std::string name, std::string className, int last, std::vector<std::string> items, Form form) {
  Obj o = smallClip(std::move(name), std::move(className), last, form);
  return holdsItems(o, items, last);
}

Obj itemHolder(std::string name, std::string className, std::vector<std::string> items, int last) {
  return reveal(std::move(name), std::move(className), last, std::move(items), Form::LockFree);
}

// Unlike reveal(), this adds no arming step, and the form only unlocks input, without locking it
// first.
Obj miniature(std::string name, std::string className, int last, std::vector<std::string> itemCopies) {
  Obj o = smallClip(std::move(name), std::move(className), last, Form::UnlockOnly);
  o.role = "hotspot";
  // The copies are pictures, not items: a tap on them is the hotspot's, so they must not be drawn
  // as tokens that look like they could be picked up here.
  for (auto& item : itemsInside(itemCopies, last)) {
    item.role = "picture";
    o.add(std::move(item));
  }
  return o;
}

Obj flagClip(std::string name, std::string className, int last, std::string flag, Form form) {
  Obj o = smallClip(std::move(name), std::move(className), last, form);
  o.at(last, {set(std::move(flag))});
  return o;
}

Obj chainClip(std::string name, std::string className, int last, std::string next, int nextFrom, Form form) {
  Obj o = smallClip(std::move(name), std::move(className), last, form);
  o.at(last, {play(std::move(next), nextFrom)});
  return o;
}

Obj exitClip(std::string name, std::string className, int last, Form form, bool stopSounds) {
  Obj o = smallClip(std::move(name), std::move(className), last, form);
  o.at(last, {finishLevel(stopSounds)});
  return o;
}

}  // namespace lb::scene
