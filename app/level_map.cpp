#include "app/level_map.h"

#include "app/game.h"
#include "platform/headless/name_lookup.h"
#include "scene/compile.h"
#include "scene/navigation.h"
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

  // What the close button goes by, by the scene's own rules (scene/navigation.h).
  std::string memory() const override {
    scene::SceneClip* s = scene();
    return s ? scene::rememberedView(s->level(), [s](const std::string& f) { return s->get(f); }) : "";
  }

  std::string remember(const std::string& memory, const std::string& label) const override {
    scene::SceneClip* s = scene();
    const scene::ViewInfo* v = s ? s->level().view(label) : nullptr;
    return v ? scene::rememberedAfter(s->level(), memory, *v) : memory;
  }

  std::string closeTarget(const std::string& label, const std::string& memory) const override {
    scene::SceneClip* s = scene();
    return s ? scene::closeTarget(s->content(), label, memory) : "";
  }

  std::vector<WayOut> waysOut(const std::string& label) const override {
    std::vector<WayOut> out;
    scene::SceneClip* s = scene();
    const scene::ViewInfo* v = s ? s->level().view(label) : nullptr;
    if (!v) return out;
    const scene::Level& L = s->content();
    if (v->nav)
      for (const auto& [button, to] : v->nav->moves) out.push_back({button, to, WayOut::Kind::Button});
    if (scene::showsCloseButton(L, *v->def) && !L.closeButton.empty()) out.push_back({L.closeButton, "", WayOut::Kind::Button});
    armedWays(v->def->enter, "", out);
    for (const Obj& o : v->def->objects) objectWays(o, "", out);
    for (const auto& [slot, view] : L.inspect)
      if (view != label) out.push_back({L.slotHolder.empty() ? slot : L.slotHolder + "." + slot, view, WayOut::Kind::Slot});
    return out;
  }

  // What the view's own set-up writes as it runs (its tests' branches included); the main-view
  // flags and close-up marks, which the way back sets again, are left out.
  std::vector<std::string> setOnEntry(const std::string& label) const override {
    std::vector<std::string> out;
    scene::SceneClip* s = scene();
    const scene::ViewInfo* v = s ? s->level().view(label) : nullptr;
    if (!v) return out;
    for (const Step& step : v->def->enter) out.insert(out.end(), step.sets.begin(), step.sets.end());
    return out;
  }

 private:
  const Game& game_;
  scene::SceneClip* scene() const { return dynamic_cast<scene::SceneClip*>(sceneClip(game_)); }
};

}  // namespace

std::unique_ptr<LevelMap> makeLevelMap(const Game& game) { return std::make_unique<SceneLevelMap>(game); }

}  // namespace lb::app
