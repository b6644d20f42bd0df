/*
 * Resolves a script's name or dotted path to a display object by walking the tree afresh on every
 * call. searchGroups() sets the order of the places, collect() gathers the matches for the first
 * name in one of them, and lookupName() goes through these from the last drawn to the first. A
 * shown match ends the search, while a hidden one is only remembered as the later places are
 * tried.
 */
#include "platform/headless/name_lookup.h"

#include <vector>

#include "platform/core/clip.h"
#include "platform/headless/script_host.h"

namespace lb {
namespace {

using Roots = std::vector<DisplayObject*>;

DisplayObject* findRole(DisplayObject& o, std::string_view role) {
  if (o.role == role) return &o;
  for (const auto& c : o.children())
    if (DisplayObject* found = findRole(*c, role)) return found;
  return nullptr;
}

// The places to search, in order of preference; each is a list of subtrees in drawing order.
std::vector<Roots> searchGroups(const ScriptHost& host) {
  std::vector<Roots> groups;
  Clip* level = host.hostedLevel();
  if (level && level->onStage()) {
    if (Clip* scene = sceneClip(host)) {
      Roots view, persistent;
      for (const auto& c : scene->children())
        (scene->isPersistentChild(c.get()) ? persistent : view).push_back(c.get());
      // The current view is a group of its own so that its shown match wins over a persistent
      // child of the same name, even one drawn above it.
      groups.push_back(std::move(view));
      groups.push_back(std::move(persistent));
    }
    // This goes over the scene's objects again, but is reached only when they gave no shown match;
    // it adds what lies outside the scene.
    groups.push_back({level});
  }
  for (DisplayObject* root : host.shellRoots())
    if (root && root->onStage()) groups.push_back({root});
  return groups;
}

// Objects named `name` in the subtree, in drawing order (the last is drawn on top).
void collect(DisplayObject& o, std::string_view name, std::vector<DisplayObject*>& out) {
  if (o.name == name) out.push_back(&o);
  for (const auto& c : o.children()) collect(*c, name, out);
}

}  // namespace

Clip* sceneClip(const ScriptHost& host) {
  Clip* level = host.hostedLevel();
  if (!level) return nullptr;
  DisplayObject* scene = findRole(*level, "scene");
  return scene ? scene->asClip() : nullptr;
}

Lookup lookupName(const ScriptHost& host, std::string_view path) {
  auto dot = path.find('.');
  // "a.b.c" splits into "a" and "b.c"; without a dot the whole path is the first name.
  std::string_view first = path.substr(0, dot);
  std::string_view rest = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);

  Lookup result;
  for (const Roots& group : searchGroups(host)) {
    std::vector<DisplayObject*> matches;
    for (DisplayObject* root : group) collect(*root, first, matches);
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
      DisplayObject* found = rest.empty() ? *it : (*it)->find(rest);
      // A topmost match that lacks the rest of the path does not end the search: one beneath it
      // may have it.
      if (!found) continue;
      if (found->shownOnScreen()) {
        result.shown = found;
        return result;
      }
      if (!result.hidden) result.hidden = found;
    }
  }
  return result;
}

}  // namespace lb
