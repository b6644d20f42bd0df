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

}  // namespace lb::scene
