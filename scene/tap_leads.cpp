#include "scene/tap_leads.h"

#include <algorithm>

#include "scene/scene_clip.h"

namespace lb::scene {

namespace {

// A tap on an object that a shown cover (a lid, a door) lies over reaches the cover.
bool covered(const DisplayObject& o) {
  const DisplayObject* parent = o.parent();
  if (!parent) return false;
  return std::any_of(parent->children().begin(), parent->children().end(), [&](const auto& c) {
    return c.get() != &o && c->visible && c->mouseEnabled && std::count(c->covers.begin(), c->covers.end(), o.name);
  });
}

}  // namespace

void TapLeads::note(DisplayObject& object, const std::string& key, LeadsTo leads) {
  bool known = std::any_of(taps_.begin(), taps_.end(),
                           [&](const Tap& t) { return t.key == key && t.object.lock().get() == &object; });
  if (!known) taps_.push_back({object.weak(), key, std::move(leads)});
}

void TapLeads::refresh(const SceneClip& scene) {
  std::erase_if(taps_, [](const Tap& t) {
    auto o = t.object.lock();
    return !o || o->destroyed();
  });
  for (const Tap& t : taps_) {
    auto o = t.object.lock();
    // Going to the view shown does nothing.
    std::string to = o->hasListener(EventType::Tap, t.key) && !covered(*o) ? t.leads(scene) : "";
    if (to == scene.view()) to.clear();
    if (o->hint.leadsTo != to) o->hint.leadsTo = std::move(to);
  }
}

std::string viewGoneTo(const Steps& steps) {
  std::string out;
  for (const Step& s : steps)
    if (s.views.size() == 1 && s.objects.empty() && s.inner.empty()) out = s.views.front();
  return out;
}

}  // namespace lb::scene
