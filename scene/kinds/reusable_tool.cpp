/*
 * Makes one drop test per use of a tool and hands them over grouped by view. Each use sets its own
 * flag, and these flags decide both whether a use is still open and when the tool goes.
 */
#include "scene/kinds/reusable_tool.h"

#include <algorithm>
#include <map>

#include "scene/steps.h"

namespace lb::scene {

void ReusableTool::addTo(LevelBuilder& level) const {
  std::vector<std::string> flags;
  for (const Use& u : uses) flags.push_back(u.flag);
  bool finalForm = std::any_of(uses.begin(), uses.end(), [](const Use& u) { return u.final; });

  std::vector<std::string> order;
  std::map<std::string, std::vector<DropTest>> byView;
  for (const Use& u : uses) {
    DropTest t;
    t.view = u.view;
    t.target = u.target;
    t.slots = {slot};
    t.condition = u.needs;
    if (!u.repeats && !repeats) t.condition.push_back({u.flag, 0});
    t.effect = u.effect.empty() ? Steps{play(u.target, 2)} : u.effect;
    // Must precede the test of all flags below, or the completing use would not see its own flag.
    t.effect.push_back(set(u.flag));
    if (finalForm) {
      if (u.final) t.effect.push_back(hideSlot());
    } else {
      t.effect.push_back(when(all(flags), {hideSlot()}));
    }
    t.entry = "tool " + slot + " on " + u.target;
    // The map sorts views by name, so this list keeps the order in which the uses first mention
    // them.
    if (!byView.count(u.view)) order.push_back(u.view);
    byView[u.view].push_back(std::move(t));
  }
  for (const std::string& v : order) level.group(std::move(byView[v]));
}

}  // namespace lb::scene
