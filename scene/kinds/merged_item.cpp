/*
 * Joins the switches of several panels into one group whose completion swaps every panel for a
 * single item. A first pass gathers all switch flags and the joint effect; only then are the
 * panels drawn, because each one carries a copy of both lists.
 */
#include "scene/kinds/merged_item.h"

#include "scene/compile.h"
#include "scene/kinds/item_rule.h"
#include "scene/steps.h"

namespace lb::scene {

void MergedItem::addTo(LevelBuilder& level) const {
  std::vector<std::string> problems;
  if (view.empty() || item.empty()) problems.push_back("merged item: needs a view and an item");
  if (pieces.empty()) problems.push_back("merged item " + item + ": no pieces");
  for (const Piece& p : pieces)
    if (p.slot.empty() || p.taken.empty()) problems.push_back("merged item " + item + ": a piece needs a slot and a taken flag");
  if (!problems.empty()) throw LevelError(std::move(problems));

  std::vector<std::string> switches;
  for (const Piece& p : pieces)
    for (const SwitchClip::Part& s : p.panel.parts) switches.push_back(s.flag);
  Steps merged;
  for (const Piece& p : pieces) merged.push_back(hide(p.panel.name));
  merged.push_back(show(item));

  ItemDef& rule = itemRule(level, item);
  ViewBuilder& v = level.view(view);
  for (const Piece& p : pieces) {
    level.inspect(p.slot, view);
    rule.hides.push_back(p.slot);
    SwitchClip panel = p.panel;
    panel.group = switches;
    panel.effect = merged;
    Obj o = panel.obj();
    o.visible = false;
    v.add(std::move(o));
    v.step(showIf(p.panel.name, {p.taken}));
  }
  drawHiddenItem(v, item);
  // Runs after the showIf steps, which would show the panel of any piece whose taken flag is set:
  // with all switches on, it hides those panels again and shows the item instead.
  v.step(when(all(switches), merged, {hide(item)}));
  v.step(armItems({item}));
}

}  // namespace lb::scene
