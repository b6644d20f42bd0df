/*
 * Checks a scene description against its own counts, then writes it into the level builder. The
 * checks gather every fault before throwing, so the level receives nothing from a faulty
 * description. The tables of state and taken flags are built from the same name families that the
 * checks use.
 */
#include "scene/kinds/object_slot_scene.h"

#include <set>

#include "scene/compile.h"

namespace lb::scene {

namespace {

// The bound is inclusive, so last + 1 names come back: "hit" with 2 gives hit, hit1 and hit2, and
// a negative bound gives none.
std::vector<std::string> familyFromZero(const std::string& prefix, int last) {
  std::vector<std::string> out;
  for (int k = 0; k <= last; ++k) out.push_back(ObjectSlotScene::flag(prefix, k));
  return out;
}

std::vector<std::string> problems(const ObjectSlotScene& s) {
  std::vector<std::string> out;
  std::string what = "object-slot scene " + s.sceneClass;
  // The unnumbered flag counts as well: five main views use hit to hit4, so progressFlags must be
  // at least 4.
  if (s.progressFlags + 1 < s.mainViews) out.push_back(what + ": fewer progress flags than main views");
  std::set<std::string> takenFlags;
  for (const std::string& f : familyFromZero("itmtaken", s.takenFlags)) takenFlags.insert(f);
  std::set<std::string> used;
  for (const ObjectSlotScene::Item& i : s.items) {
    if (!takenFlags.count(i.taken)) out.push_back(what + ": item " + i.name + " has an undeclared taken flag " + i.taken);
    if (!used.insert(i.taken).second) out.push_back(what + ": two items share the taken flag " + i.taken);
    int k = trailingNumber(i.slot);
    if (i.slot.rfind("obj", 0) != 0 || k < 1 || k > s.slotCount)
      out.push_back(what + ": item " + i.name + " shows " + i.slot + ", which is not one of its slots");
    // Counters are numbered from 0. With two counters, 0 and 1 pass and 2 fails, while -1 passes
    // as no counter.
    if (i.counter >= s.counters) out.push_back(what + ": item " + i.name + " counts on a counter the scene lacks");
  }
  return out;
}

}  // namespace

void ObjectSlotScene::addTo(LevelBuilder& level) const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  level.scene(sceneClass);
  level.standardViews(mainViews, closeUps);
  level.startView(startView);
  level.slots(slotCount, "obj");
  level.counters(counters);
  level.sounds(SoundSet::EffectsOnly);
  Level& tables = level.tables();
  tables.stateFlags = familyFromZero("hit", progressFlags);
  tables.takenFlags = familyFromZero("itmtaken", takenFlags);
  level.mainViewFlags(familyFromZero("hit", mainViews - 1));
  for (const Item& i : items) level.item({.name = i.name, .slot = i.slot, .taken = i.taken, .counter = i.counter, .hides = i.hides});
  for (const Inspect& i : inspects) level.inspect(i.slot, i.view);
  for (const NavRow& row : moves) level.nav(row.view, row.moves);
}

}  // namespace lb::scene
