// What the check and the build both derive from a level's tables.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

// The objects on every view, in drawing order and in their places: the movement and close
// buttons, the slots, the counter texts, the sound controls, the level's own, the pause cover.
std::vector<Obj> persistentObjects(const Level& level);
// The same, with the level's itemDefs() already at hand.
std::vector<Obj> persistentObjects(const Level& level, const std::map<std::string, ItemDef>& items);

// The pick-up rule of every item the tables name: the level's own, or item K's default (slot K,
// flag itmtakenK). Names with no number and no rule of their own are left out.
std::map<std::string, ItemDef> itemDefs(const Level& level);

// Calls fn for every object of the trees, parents before children, with its dotted path.
void forEachObject(const std::vector<Obj>& objects, const std::function<void(const Obj&, const std::string& path)>& fn,
                   const std::string& prefix = "");

}  // namespace lb::scene
