#include "scene/kinds/inspect_combine.h"

#include "scene/kinds/item_rule.h"
#include "scene/steps.h"

namespace lb::scene {

void InspectCombine::addTo(LevelBuilder& level) const {
  std::vector<std::string> flags;
  for (const Part& p : parts) flags.push_back(p.flag);
  level.inspect(container, view);
  // A container pick-up, added to the rule the level may have given the item itself.
  itemRule(level, item).hides.push_back(container);

  Steps full;
  if (hidesMarks)
    for (const Part& p : parts)
      if (!p.shows.empty()) full.push_back(hide(p.shows));
  full.push_back(offer({item}));

  std::vector<DropTest> tests;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Part& p = parts[i];
    DropTest t;
    t.view = view;
    t.target = target;
    t.slots = {p.slot};
    t.condition = {{p.flag, 0}};
    // In a fixed order a part needs every part before it: out of turn it just goes home.
    if (fixedOrder)
      for (std::size_t j = 0; j < i; ++j) t.condition.push_back({parts[j].flag});
    if (!p.shows.empty()) t.effect.push_back(show(p.shows));
    t.effect.insert(t.effect.end(), p.mark.begin(), p.mark.end());
    if (!p.keep) t.effect.push_back(hideSlot());
    t.effect.push_back(set(p.flag));
    t.effect.push_back(joint(flags, full));
    t.entry = "combine " + target + " <- " + p.slot;
    tests.push_back(std::move(t));
  }
  level.group(std::move(tests));

  ViewBuilder& v = level.view(view);
  drawHiddenItem(v, item);
  for (const Part& p : parts)
    if (!p.shows.empty()) v.step(showIf(p.shows, {p.flag}));
  v.step(when(all(flags), full, {hide(item)}));
}

}  // namespace lb::scene
