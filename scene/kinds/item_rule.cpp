/*
 * Looks entries up by name and makes one only when none matches, so repeated calls for one item
 * share a rule and a drawn object.
 */
#include "scene/kinds/item_rule.h"

namespace lb::scene {

ItemDef& itemRule(LevelBuilder& level, const std::string& name) {
  auto& items = level.tables().items;
  for (ItemDef& d : items)
    if (d.name == name) return d;
  ItemDef made;
  made.name = name;
  items.push_back(std::move(made));
  return items.back();
}

void drawHiddenItem(ViewBuilder& view, const std::string& name) {
  if (view.has(name)) return;
  Obj o;
  o.name = name;
  o.role = "item";
  o.visible = false;
  view.add(std::move(o));
}

}  // namespace lb::scene
