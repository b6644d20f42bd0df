#include "platform/headless/drop_check.h"

#include <algorithm>
#include <vector>

#include "platform/core/player.h"
#include "platform/headless/name_lookup.h"
#include "platform/headless/script.h"
#include "platform/headless/script_host.h"
#include "platform/headless/tap_point.h"

namespace lb {
namespace {

bool showsCopy(const DisplayObject& spot, const std::string& slot) {
  std::vector<std::string> copies = spot.hint.copies();
  return std::find(copies.begin(), copies.end(), slot) != copies.end();
}

void collectDropSpots(DisplayObject& o, std::vector<DisplayObject*>& out) {
  if (o.dropSpot) out.push_back(&o);
  for (const auto& c : o.children()) collectDropSpots(*c, out);
}

}  // namespace

std::vector<DisplayObject*> dropSpotsIn(DisplayObject& root) {
  std::vector<DisplayObject*> out;
  collectDropSpots(root, out);
  return out;
}

bool levelAtRest(const Player& player, const ScriptHost& host) {
  Clip* scene = sceneClip(host);
  return scene && !host.loadingLevel() && !player.busy() && scene->mouseEnabled && scene->mouseChildren;
}

bool DropMarkCheck::applies(const std::string& slot, const std::string& target) const {
  DisplayObject* s = lookupName(host_, slot).shown;
  if (!s || s->role != "slot" || !lookupName(host_, target).shown || !levelAtRest(player_, host_)) return false;
  // A drag ends in a tap on the slot it took: a slot that answers taps (opens a view of its item)
  // does more than its drop.
  if (s->hasAnyListener(EventType::Tap)) return false;
  // The press must reach the slot (not the pause cover over it).
  std::optional<Point> at = tapPoint(player_, *s);
  return at && pointReaches(player_, *at, *s);
}

void DropMarkCheck::before(const std::string& slot, const std::string& target) {
  slot_ = slot;
  target_ = target;
  marked_.clear();
  Clip* scene = sceneClip(host_);
  DisplayObject* s = lookupName(host_, slot).shown;
  DisplayObject* t = lookupName(host_, target).shown;
  fields_ = scene->vars();
  stage_ = host_.stageLabel();
  // A drag brings the slot's centre onto the target's: the release tests what it overlaps there.
  Rect at = s->bounds();
  Point goal = t->bounds().centre();
  at.x = goal.x - at.w / 2;
  at.y = goal.y - at.h / 2;
  for (DisplayObject* spot : dropSpotsIn(*scene))
    if (spot->bounds().overlaps(at) && showsCopy(*spot, slot)) {
      marked_ = spot->name;
      break;
    }
}

std::optional<std::string> DropMarkCheck::after() const {
  // A drop that ends the level (an exit that sets no flag) changes its stage, and the level is
  // unloaded once the shell sees it.
  std::string changed;
  if (std::string stage = host_.stageLabel(); stage != stage_) changed = "the level's stage (" + stage_ + " -> " + stage + ")";
  if (!changed.empty()) return verdict(changed);
  Clip* scene = sceneClip(host_);
  if (!scene) return std::nullopt;  // the level was left otherwise: nothing to judge
  for (const auto& [name, value] : scene->vars())
    if (auto was = fields_.find(name); was == fields_.end() || !(was->second == value)) {
      changed = name + " (" + (was == fields_.end() ? std::string("unset") : formatValue(was->second)) + " -> " +
                formatValue(value) + ")";
      break;
    }
  if (changed.empty())
    for (const auto& [name, value] : fields_)
      if (!scene->vars().count(name)) changed = name + " (" + formatValue(value) + " -> unset)";
  return verdict(changed);
}

std::optional<std::string> DropMarkCheck::verdict(const std::string& changed) const {
  std::string drop = "the drop of " + slot_ + " on " + target_;
  if (!marked_.empty() && changed.empty())
    return drop + " was refused (it changed no field), though " + marked_ + " showed its copy";
  if (marked_.empty() && !changed.empty())
    return drop + " changed " + changed + ", though no place it was let go over showed its copy";
  return std::nullopt;
}

}  // namespace lb
