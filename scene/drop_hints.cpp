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

// The object a path names among `roots` (or inside `self`, for a path of its own scope).
const Obj* objectAt(const std::vector<const std::vector<Obj>*>& roots, const Obj* self, const Path& path) {
  if (path.scope == Scope::Self) return !self ? nullptr : path.path.empty() ? self : objectAt(self->children, path.path);
  for (const std::vector<Obj>* r : roots)
    if (const Obj* o = objectAt(*r, path.path)) return o;
  return nullptr;
}

// What running `steps` writes, following the clips they play or pose into the frames they run
// from there (each clip once).
struct WriteWalk {
  std::vector<const std::vector<Obj>*> roots;
  std::set<const Obj*> seen{};

  void steps(const Steps& list, const Obj* self, Needs& fixed, bool& unknown) {
    for (const Step& s : list) {
      for (const std::string& f : s.sets) {
        auto known = std::count_if(s.puts.begin(), s.puts.end(), [&](const Need& n) { return n.field == f; });
        if (std::count(s.sets.begin(), s.sets.end(), f) > known) unknown = true;
      }
      fixed.insert(fixed.end(), s.puts.begin(), s.puts.end());
      // Entering a view may set its flags (a main view's, a clue's seen flag); the end of the
      // level (an exit drop that sets no flag) changes what the player sees most of all.
      if (!s.views.empty() || s.endsLevel) unknown = true;
      for (const ObjectRef& r : s.objects) {
        if (r.frame <= 0) continue;
        const Obj* clip = objectAt(roots, self, r.path);
        if (!clip) unknown = true;  // a clip not found: what it runs is not known
        else if (seen.insert(clip).second) frames(*clip, r.frame, fixed, unknown);
      }
    }
  }

  void frames(const Obj& clip, int from, Needs& fixed, bool& unknown) {
    for (const auto& [frame, list] : clip.steps)
      if (frame >= from) steps(list, &clip, fixed, unknown);
  }
};

}  // namespace

DropHints::DropHints(const CompiledLevel& level) {
  for (const ViewInfo& v : level.views) {
    WriteWalk walk{{&v.def->objects, &level.persistent}};
    for (const DropGroup* g : v.drops) {
      groups_[v.def->label].push_back(g);
      for (const DropTest& t : g->tests) {
        std::vector<Place>& places = places_[v.def->label];
        auto p = std::find_if(places.begin(), places.end(), [&](const Place& p) { return p.target == t.target; });
        if (p == places.end()) p = places.insert(places.end(), Place{t.target, {}, {}});
        p->tests.push_back(&t);
        for (const std::string& s : t.slots)
          if (!std::count(p->slots.begin(), p->slots.end(), s)) p->slots.push_back(s);
        if (writes_.count(&t)) continue;
        Writes& w = writes_[&t];
        walk.seen.clear();
        walk.steps(t.effect, nullptr, w.fixed, w.unknown);
      }
    }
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

// Whether making the drop now would change a field of the scene: one it writes a value the field
// does not hold, or one whose value depends on the state.
bool DropHints::changes(SceneClip& scene, const DropTest& t) const {
  auto w = writes_.find(&t);
  if (w == writes_.end()) return true;
  if (w->second.unknown) return true;
  return std::any_of(w->second.fixed.begin(), w->second.fixed.end(),
                     [&](const Need& n) { return scene.get(n.field) != n.value; });
}

// A drop is done when it has nothing more to do: every slot it takes is used up, a flag its own
// steps set and it needs at 0 is set, or it would change no field.
bool DropHints::done(SceneClip& scene, const DropTest& t) const {
  if (std::all_of(t.slots.begin(), t.slots.end(), [&](const std::string& s) { return usedUp(scene, s); })) return true;
  for (const Needs* needs : {&t.condition, &t.inside})
    for (const Need& n : *needs)
      if (n.value == 0 && scene.get(n.field) != 0 && sets(t.effect, n.field)) return true;
  return !changes(scene, t);
}

// Whether a release of `slot` over `place` alone would be taken and change a field: the test the
// release makes, group by group.
bool DropHints::takes(SceneClip& scene, const std::vector<const DropGroup*>& groups, DisplayObject& place,
                      const std::string& slot) const {
  return std::any_of(groups.begin(), groups.end(), [&](const DropGroup* g) {
    const DropTest* t = scene.takenTest(*g, slot, [&](DisplayObject& target) { return &target == &place; });
    return t && scene.holds(t->inside) && changes(scene, *t);
  });
}

void DropHints::refreshPlace(SceneClip& scene, const std::vector<const DropGroup*>& groups, const Place& place) {
  DisplayObject* o = scene.object(place.target);
  if (!o || !o->dropSpot) return;
  ArtHint h;
  for (const std::string& s : place.slots) {
    if (usedUp(scene, s) || !takes(scene, groups, *o, s)) continue;
    Clip* tile = scene.slot(s);
    h.fits.push_back({tile && !tile->caption.empty() ? tile->caption : s, tile ? tile->className : s, s});
  }
  std::set<std::vector<std::string>> distinct;
  int doneTests = 0;
  for (const DropTest* t : place.tests) {
    distinct.insert(t->slots);
    if (done(scene, *t)) {
      ++doneTests;
      continue;
    }
    // A stack is taken at its full count: the place says how far it is while the rest holds.
    for (const Need& n : t->condition) {
      if (n.value <= 1 || !std::count(counterFields_.begin(), counterFields_.end(), n.field)) continue;
      Needs rest;
      for (const Need& m : t->condition)
        if (m.field != n.field) rest.push_back(m);
      if (scene.holds(rest) && scene.holds(t->inside))
        h.filled = std::to_string(static_cast<long long>(scene.get(n.field))) + "/" +
                   std::to_string(static_cast<long long>(n.value));
    }
  }
  // A set: several drops of different items on one place, counted while it takes one now.
  if (h.filled.empty() && distinct.size() > 1 && !h.fits.empty())
    h.filled = std::to_string(doneTests) + "/" + std::to_string(place.tests.size());
  h.spent = h.fits.empty() && h.filled.empty();
  if (!(o->hint == h)) o->hint = std::move(h);
}

void DropHints::refresh(SceneClip& scene) {
  for (const std::string& s : slots_)
    if (Clip* tile = scene.slot(s); tile && tile->visible) carried_.insert(s);
  for (const auto& [name, tests] : tools_) {
    Clip* tile = scene.slot(name);
    if (!tile) continue;
    // The places where the tool still has work, each counted once.
    std::set<std::pair<std::string, std::string>> places;
    for (const DropTest* t : tests)
      if (!done(scene, *t)) places.insert({t->view, t->target});
    tile->hint.usesLeft = static_cast<int>(places.size());
  }
  auto places = places_.find(scene.view());
  if (places == places_.end()) return;
  const std::vector<const DropGroup*>& groups = groups_[scene.view()];
  for (const Place& p : places->second) refreshPlace(scene, groups, p);
}

}  // namespace lb::scene
