/*
 * Sets up one tool's round trip over several targets: a drop hides the slot and starts the
 * target's clip, whose part can give the tool back. The planted flag guards the drop and poses the
 * clip on later entries. The all-done flag ties the targets together by ending the returns.
 */
#include "scene/kinds/returned_tool.h"

#include "scene/compile.h"
#include "scene/objects.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const ReturnedTool& t) {
  std::vector<std::string> out;
  std::string me = kindEntry("returned tool", t.slot);
  if (t.slot.empty()) out.push_back(me + ": no slot");
  if (t.targets.empty()) out.push_back(me + ": no targets");
  if (t.allDone.empty()) out.push_back(me + ": no all-done flag");
  if (t.grown < 2) out.push_back(me + ": the grown frame comes after frame 1");
  for (const ReturnedTool::Target& g : t.targets)
    if (g.view.empty() || g.name.empty() || g.planted.empty() || g.returned.empty())
      out.push_back(me + ": target " + (g.name.empty() ? "(no name)" : g.name) +
                    " needs a view, a name, a planted flag and a returned flag");
  return out;
}

}  // namespace

GuardedPickupClip ReturnedTool::clipOf(const Target& t) const {
  return {.name = t.name, .className = t.className, .part = t.part, .arming = grown, .locks = locks,
          .guard = {allDone, 0}, .slot = slot, .taken = t.returned};
}

void ReturnedTool::addTo(LevelBuilder& level) const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  // Collected in a pass of its own because every target's drop tests the complete list, including
  // targets that come later.
  std::vector<std::string> planted;
  for (const Target& t : targets) planted.push_back(t.planted);
  for (const Target& t : targets) {
    GuardedPickupClip c = clipOf(t);
    Obj live = withRole(c.obj(), "target");
    level.view(t.view).add(live).step(c.poseArmed({t.planted, 1}));
    if (!t.copyIn.empty())
      level.view(t.copyIn).add(pictureCopy(live, t.copyNear)).step(poseIf(t.name, {t.planted}, grown));
    level.add(c);
    DropTest use;
    use.view = t.view;
    use.target = t.name;
    use.slots = {slot};
    // A planted target refuses the tool, which limits each target to one use.
    use.condition = {{t.planted, 0}};
    // The flag is set before the all-planted test, so the last use counts itself. With three
    // targets, the third drop finds all three flags at 1 and sets allDone while the slot is
    // hidden.
    use.effect = {play(t.name, 2), hideSlot(), set(t.planted), when(all(planted), {set(allDone)})};
    use.entry = "returned tool " + slot + " on " + t.name;
    level.drop(std::move(use));
  }
}

}  // namespace lb::scene
