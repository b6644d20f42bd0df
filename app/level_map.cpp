#include "app/level_map.h"

#include <algorithm>

#include "app/game.h"
#include "platform/headless/name_lookup.h"
#include "scene/compile.h"
#include "scene/scene_clip.h"

namespace lb::app {

namespace {

using scene::Obj;
using scene::Scope;
using scene::Step;
using scene::Steps;

// The taps that steps arm to lead to a view: every object a step names together with a view it
// goes to. `self` is the dotted path of the clip whose frame runs them ("" in a view's set-up).
void armedWays(const Steps& steps, const std::string& self, std::vector<WayOut>& out) {
  for (const Step& s : steps) {
    if (!s.views.empty())
      for (const scene::ObjectRef& ref : s.objects) {
        std::string path = ref.path.path;
        if (ref.path.scope == Scope::Self) path = path.empty() ? self : self.empty() ? path : self + "." + path;
        if (path.empty()) continue;
        for (const std::string& view : s.views) out.push_back({path, view, WayOut::Kind::Hotspot});
      }
    armedWays(s.inner, self, out);
  }
}

void objectWays(const Obj& o, const std::string& parent, std::vector<WayOut>& out) {
  std::string path = parent.empty() ? o.name : parent + "." + o.name;
  for (const auto& [frame, steps] : o.steps) armedWays(steps, path, out);
  for (const Obj& child : o.children) objectWays(child, path, out);
}

class SceneLevelMap : public LevelMap {
 public:
  explicit SceneLevelMap(const Game& game) : game_(game) {}

  std::string view() const override {
    scene::SceneClip* s = scene();
    return s ? s->view() : "";
  }

  // What the close button goes by, as SceneClip::closeUp decides: the main view last shown (by the
  // main-view flags), the main view of the close-up mark at 1, or (label lists) nothing to
  // remember.
  std::string memory() const override {
    scene::SceneClip* s = scene();
    if (!s) return "";
    const scene::Level& L = s->content();
    if (!L.returnLists.empty()) return "";
    if (!L.marks.empty()) {
      for (const scene::CloseUpMark& m : L.marks)
        if (s->get(m.flag) == 1) return m.view;
      return "";
    }
    for (std::size_t k = 0; k < L.mainFlags.size(); ++k) {
      if (s->get(L.mainFlags[k]) != 1) continue;
      for (const scene::ViewInfo& v : s->level().views)
        if (v.mainIndex == static_cast<int>(k)) return v.def->label;
    }
    return "";
  }

  std::string remember(const std::string& memory, const std::string& label) const override {
    scene::SceneClip* s = scene();
    const scene::ViewInfo* v = s ? s->level().view(label) : nullptr;
    if (!v) return memory;
    const scene::Level& L = s->content();
    if (!L.returnLists.empty()) return "";
    if (!L.marks.empty()) {
      if (v->def->main) return memory;
      for (const scene::CloseUpMark& m : L.marks)
        if (std::find(m.closeUps.begin(), m.closeUps.end(), label) != m.closeUps.end()) return m.view;
      return memory;
    }
    return v->def->main && !L.mainFlags.empty() ? label : memory;
  }

  std::string closeTarget(const std::string& label, const std::string& memory) const override {
    scene::SceneClip* s = scene();
    if (!s) return "";
    for (const scene::ReturnList& r : s->content().returnLists)
      if (std::find(r.labels.begin(), r.labels.end(), label) != r.labels.end()) return r.to;
    return s->content().returnLists.empty() ? memory : "";
  }

  std::vector<WayOut> waysOut(const std::string& label) const override {
    std::vector<WayOut> out;
    scene::SceneClip* s = scene();
    const scene::ViewInfo* v = s ? s->level().view(label) : nullptr;
    if (!v) return out;
    const scene::Level& L = s->content();
    if (v->nav)
      for (const auto& [button, to] : v->nav->moves) out.push_back({button, to, WayOut::Kind::Button});
    bool closes = !v->def->main || std::find(L.closeButtonAlso.begin(), L.closeButtonAlso.end(), label) !=
                                       L.closeButtonAlso.end();
    if (closes && !L.closeButton.empty()) out.push_back({L.closeButton, "", WayOut::Kind::Button});
    armedWays(v->def->enter, "", out);
    for (const Obj& o : v->def->objects) objectWays(o, "", out);
    for (const auto& [slot, view] : L.inspect)
      if (view != label) out.push_back({L.slotHolder.empty() ? slot : L.slotHolder + "." + slot, view, WayOut::Kind::Slot});
    return out;
  }

 private:
  const Game& game_;
  scene::SceneClip* scene() const { return dynamic_cast<scene::SceneClip*>(sceneClip(game_)); }
};

}  // namespace

std::unique_ptr<LevelMap> makeLevelMap(const Game& game) { return std::make_unique<SceneLevelMap>(game); }

}  // namespace lb::app
