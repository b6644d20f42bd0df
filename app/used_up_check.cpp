#include "app/used_up_check.h"

#include "platform/headless/drop_check.h"
#include "scene/compile.h"
#include "scene/scene_clip.h"

namespace lb::app {

namespace {

// Not carried, and filled by items that are all taken (a slot no item fills is shown by the
// level's own steps, which may show it again: never judged used up here).
bool usedUp(const scene::SceneClip& scene, const std::string& slot) {
  const Clip* tile = scene.slot(slot);
  if (!tile || tile->visible) return false;
  bool hasItems = false;
  for (const auto& [name, item] : scene.level().items) {
    if (item.slot != slot) continue;
    if (scene.get(item.taken) != 1) return false;
    hasItems = true;
  }
  return hasItems;
}

}  // namespace

std::optional<std::string> usedUpCopyShown(scene::SceneClip& scene) {
  for (const DisplayObject* spot : dropSpotsIn(scene))
    for (const std::string& slot : spot->hint.copies())
      if (usedUp(scene, slot)) return spot->name + " shows the copy of " + slot + ", which is used up";
  return std::nullopt;
}

}  // namespace lb::app
