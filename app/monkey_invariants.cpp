#include "app/monkey_invariants.h"

#include "app/used_up_check.h"
#include "platform/core/player.h"
#include "platform/headless/drop_check.h"
#include "platform/headless/name_lookup.h"
#include "scene/scene_clip.h"

namespace lb::app {

namespace {

scene::SceneClip* hostedScene(const ScriptHost& host) { return dynamic_cast<scene::SceneClip*>(sceneClip(host)); }

}  // namespace

std::vector<Invariant> monkeyInvariants(const ScriptHost& host) {
  std::vector<Invariant> checks = hostInvariants(host);
  // Once the scene rests on a view, exactly one main-view flag is 1 (a scene that remembers no
  // main view has none).
  checks.push_back([&host](bool) -> std::optional<std::string> {
    scene::SceneClip* scene = hostedScene(host);
    if (!scene || scene->view().empty() || scene->content().mainFlags.empty()) return std::nullopt;
    int on = 0;
    for (const std::string& flag : scene->content().mainFlags) on += scene->get(flag) == 1 ? 1 : 0;
    if (on != 1) return std::to_string(on) + " main-view flags are 1 in view " + scene->view();
    return std::nullopt;
  });
  // With the pointer up, every inventory slot is back at its home position.
  checks.push_back([&host](bool) -> std::optional<std::string> {
    scene::SceneClip* scene = hostedScene(host);
    if (!scene || scene->view().empty() || Player::current().pointerDown()) return std::nullopt;
    const scene::Level& content = scene->content();
    for (int k = 1; k <= content.slotCount; ++k) {
      std::string name = scene::numbered(content.slotPrefix, k);
      Clip* slot = scene->slot(name);
      if (!slot || !slot->has("inix")) continue;
      if (slot->x != slot->num("inix") || slot->y != slot->num("iniy"))
        return "slot " + name + " is not at its home position after a release";
    }
    return std::nullopt;
  });
  // With the level at rest (where the drag check judges the marks too), no place shows the copy of
  // a slot already used up.
  checks.push_back([&host](bool) -> std::optional<std::string> {
    scene::SceneClip* scene = hostedScene(host);
    if (!scene || !levelAtRest(Player::current(), host)) return std::nullopt;
    return usedUpCopyShown(*scene);
  });
  return checks;
}

}  // namespace lb::app
