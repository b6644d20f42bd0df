#include "scene/drop_hints.h"

#include <algorithm>

#include "scene/compile.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

// Whether a drop's own steps use up `slot` whenever it is taken (not only in some branch).
bool usesUp(const DropTest& t, const std::string& slot) {
  return std::any_of(t.effect.begin(), t.effect.end(), [&](const Step& s) {
    return s.text == kHideSlotText || (s.text == kHideSlotsText && std::count(s.slots.begin(), s.slots.end(), slot));
  });
}

bool sets(const Steps& steps, const std::string& field) {
  return std::any_of(steps.begin(), steps.end(),
                     [&](const Step& s) { return std::count(s.sets.begin(), s.sets.end(), field) > 0; });
}

}  // namespace

DropHints::DropHints(const CompiledLevel& level) {
  for (const ViewInfo& v : level.views)
    for (const DropGroup* g : v.drops)
      for (const DropTest& t : g->tests) {
        std::vector<Place>& places = places_[v.def->label];
        auto p = std::find_if(places.begin(), places.end(), [&](const Place& p) { return p.target == t.target; });
        if (p == places.end()) p = places.insert(places.end(), Place{t.target, {}});
        p->tests.push_back(&t);
      }
  for (const DropGroup& g : level.content.drops)
    for (const DropTest& t : g.tests)
      for (const std::string& s : t.slots)
        if (!usesUp(t, s)) tools_[s];
  for (const DropGroup& g : level.content.drops)
    for (const DropTest& t : g.tests)
      for (const std::string& s : t.slots)
        if (auto tool = tools_.find(s); tool != tools_.end()) tool->second.push_back(&t);
  for (const auto& [name, def] : level.items) slotItems_[def.slot].push_back(def.taken);
  for (int i = 0; i < level.content.counters; ++i) counterFields_.push_back(counterField(i));
  for (int k = 1; k <= level.content.slotCount; ++k) slots_.push_back(numbered(level.content.slotPrefix, k));
}

// A slot is used up when it is not carried and cannot be again: each item that fills it taken,
// and it was carried once (a slot no item fills is shown by the level's own steps).
bool DropHints::usedUp(SceneClip& scene, const std::string& slot) const {
  Clip* s = scene.slot(slot);
  if (!s || s->visible) return false;
  auto items = slotItems_.find(slot);
  if (items == slotItems_.end()) return carried_.count(slot) > 0;
  return std::all_of(items->second.begin(), items->second.end(), [&](const std::string& f) { return scene.get(f) != 0; });
}

// A drop is done when every slot it takes is used up, or when a flag its own steps set and it
// needs at 0 is set: it has been made and does not take its item again.
bool DropHints::spent(SceneClip& scene, const DropTest& t) const {
  if (std::all_of(t.slots.begin(), t.slots.end(), [&](const std::string& s) { return usedUp(scene, s); })) return true;
  for (const Needs* needs : {&t.condition, &t.inside})
    for (const Need& n : *needs)
      if (n.value == 0 && scene.get(n.field) != 0 && sets(t.effect, n.field)) return true;
  return false;
}

void DropHints::refreshPlace(SceneClip& scene, const Place& place) {
  DisplayObject* o = scene.object(place.target);
  if (!o || !o->dropSpot) return;
  ArtHint h;
  std::set<std::vector<std::string>> distinct;
  int done = 0;
  for (const DropTest* t : place.tests) {
    distinct.insert(t->slots);
    if (spent(scene, *t)) {
      ++done;
      continue;
    }
    for (const std::string& s : t->slots) {
      Clip* tile = scene.slot(s);
      ArtHint::Fit fit{tile && !tile->caption.empty() ? tile->caption : s, tile ? tile->className : s};
      if (std::find(h.fits.begin(), h.fits.end(), fit) == h.fits.end()) h.fits.push_back(std::move(fit));
    }
    // A stack is taken at its full count.
    for (const Need& n : t->condition)
      if (n.value > 1 && std::count(counterFields_.begin(), counterFields_.end(), n.field))
        h.filled = std::to_string(static_cast<long long>(scene.get(n.field))) + "/" +
                   std::to_string(static_cast<long long>(n.value));
  }
  h.spent = done == static_cast<int>(place.tests.size());
  // A set: several drops of different items on one place.
  if (h.filled.empty() && distinct.size() > 1 && !h.spent)
    h.filled = std::to_string(done) + "/" + std::to_string(place.tests.size());
  if (!(o->hint == h)) o->hint = std::move(h);
}

void DropHints::refresh(SceneClip& scene) {
  for (const std::string& s : slots_)
    if (Clip* tile = scene.slot(s); tile && tile->visible) carried_.insert(s);
  for (const auto& [name, tests] : tools_) {
    Clip* tile = scene.slot(name);
    if (!tile) continue;
    int left = static_cast<int>(std::count_if(tests.begin(), tests.end(), [&](const DropTest* t) { return !spent(scene, *t); }));
    tile->hint.usesLeft = left;
  }
  auto places = places_.find(scene.view());
  if (places == places_.end()) return;
  for (const Place& p : places->second) refreshPlace(scene, p);
}

}  // namespace lb::scene
