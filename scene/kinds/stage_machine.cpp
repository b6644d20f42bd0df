/*
 * Expands a stage machine into level content: stage clips, markers, the button, the entry poses
 * and one group of load drops. The flags carry the control: a drop sets loaded, the button turns
 * loaded into done, and done frees the part whose slot loads the next stage. Objects that the view
 * already has are kept, while their steps and rules are added all the same.
 */
#include "scene/kinds/stage_machine.h"

#include "scene/compile.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const StageMachine& m) {
  std::vector<std::string> out;
  std::string what = kindEntry("stage machine", m.view);
  if (m.view.empty()) out.push_back(what + ": no view");
  if (m.target.empty()) out.push_back(what + ": no drop target");
  if (m.button.empty()) out.push_back(what + ": no button");
  if (m.buttonFrames < 2) out.push_back(what + ": the button has no press animation");
  if (m.stages.empty()) out.push_back(what + ": no stages");
  for (std::size_t i = 0; i < m.stages.size(); ++i) {
    const StageMachine::Stage& s = m.stages[i];
    std::string stage = what + ", stage " + std::to_string(i + 1);
    if (s.slot.empty() || s.loaded.empty() || s.done.empty() || s.clip.empty() || s.marker.empty())
      out.push_back(stage + ": it needs a slot, loaded and done flags, a clip and a marker");
    // A load plays the clip from frame 2, so it cannot rest earlier.
    if (s.rest < 2) out.push_back(stage + ": its clip rests before frame 2");
    bool last = i + 1 == m.stages.size();
    // With slots A and B for two stages, stage 1 must offer a part that yields B; stage 2 needs
    // none.
    if (!last && s.part.empty()) out.push_back(stage + ": only the last stage may offer no part");
    // Stage K's part yields the slot that loads stage K + 1: the stages then run one at a time.
    if (!last && !s.part.empty() && s.yields != m.stages[i + 1].slot)
      out.push_back(stage + ": its part yields " + s.yields + ", not the next stage's slot " +
                    m.stages[i + 1].slot);
  }
  return out;
}

}  // namespace

// The part is armed on the clip's rest frame but guarded by the done flag, so a stage that is
// loaded and not yet done does not give it up.
GuardedPickupClip StageMachine::Stage::pickup() const {
  return {.name = clip, .className = className, .part = part, .arming = rest, .locks = locks,
          .guard = {done, 1}, .slot = yields, .taken = taken};
}

Obj StageMachine::clipOf(const Stage& s) const {
  if (!s.part.empty()) return withRole(s.pickup().obj(), "clip");
  return smallClip(s.clip, s.className.empty() ? s.clip : s.className, s.rest,
                   s.locks ? Form::Standard : Form::LockFree);
}

void StageMachine::addTo(LevelBuilder& level) const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  ViewBuilder& v = level.view(view);
  if (!v.has(target)) v.add(still(target, "target", 1));
  for (const Stage& s : stages) {
    if (!v.has(s.clip)) v.add(clipOf(s));
    // The pick-up is added even when the level drew the clip itself.
    if (!s.part.empty()) s.pickup().addTo(level);
  }
  for (const Stage& s : stages)
    if (!v.has(s.marker)) v.add(still(s.marker, "part", 2));
  if (!v.has(button)) v.add(withRole(smallClip(button, button, buttonFrames, Form::LockFree), "button"));

  // The button marks every loaded stage done, a stage already done again to no further effect.
  Steps press = {play(button, 2)};
  // Flags are tested stage by stage, so with stage 1 loaded and stage 2 not, a tap marks only
  // stage 1 done.
  for (const Stage& s : stages) press.push_back(when({{s.loaded, 1}}, {pose(s.marker, 2), set(s.done)}));
  v.step(tapRuns(button, press));
  for (const Stage& s : stages) v.step(poseIf(s.clip, {s.loaded, 1}, s.rest));
  for (const Stage& s : stages) v.step(poseIf(s.marker, {s.done, 1}, 2));

  std::vector<DropTest> loads;
  for (const Stage& s : stages) {
    DropTest t;
    t.view = view;
    t.target = target;
    t.slots = {s.slot};
    t.condition = s.needs;
    // The loaded flag must still be 0, so a stage cannot be loaded twice.
    t.condition.push_back({s.loaded, 0});
    t.effect = {play(s.clip, 2), hideSlot(), set(s.loaded)};
    t.entry = "stage machine: " + s.slot + " on " + target;
    loads.push_back(std::move(t));
  }
  // The tests share a target, so they go in as one group: a single release then loads at most one
  // stage.
  level.group(std::move(loads));

  for (const std::string& copy : copies) {
    ViewBuilder& c = level.view(copy);
    for (const Stage& s : stages) {
      if (!c.has(s.marker)) {
        Obj m = still(s.marker, "part", 2);
        m.near = copiesNear;
        c.add(std::move(m));
      }
      c.step(poseIf(s.marker, {s.done, 1}, 2));
    }
  }
}

}  // namespace lb::scene
