/*
 * Turns a switch clip's description into a scene object and handles the taps on its parts. obj()
 * checks the description, adds a two-frame child for each part and puts an arming step on the live
 * frame, which hooks the parts it finds to turnOn. Progress is kept in scene flags: turnOn writes
 * them, and the arming step reads them back to pose the parts.
 */
#include "scene/kinds/switch_clip.h"

#include <memory>

#include "scene/compile.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const SwitchClip& c) {
  std::vector<std::string> out;
  std::string what = kindEntry("switch clip", c.name);
  if (c.name.empty()) out.push_back(what + ": no instance name");
  if (c.parts.empty()) out.push_back(what + ": no parts");
  if (c.live < 1) out.push_back(what + ": live frame " + std::to_string(c.live) + " is not a frame");
  for (const auto& p : c.parts)
    if (p.name.empty() || p.flag.empty()) out.push_back(what + ": a part needs a name and a flag");
  // Group and effect come together or not at all, since turnOn returns before the effect when the
  // group is empty.
  if (c.group.empty() != c.effect.empty()) out.push_back(what + ": a joint group needs an effect and flags");
  return out;
}

void turnOn(const SwitchClip& c, const SwitchClip::Part& part, DisplayObject& tapped) {
  SceneClip* scene = SceneClip::of(tapped);
  Clip* p = tapped.asClip();
  if (!scene || !p || scene->get(part.flag) == 1 || !scene->holds(c.enabling)) return;
  p->gotoAndStop(2);
  // The flag goes in before the group test so that the completing tap counts itself: with group
  // {a, b} and a at 1, tapping b sets b and then finds both at 1.
  scene->put(part.flag, 1);
  if (c.group.empty() || !scene->holds(all(c.group))) return;
  StepContext ctx{*scene, *scene, nullptr, &tapped};
  SceneClip::runSteps(c.effect, ctx);
}

}  // namespace

Obj SwitchClip::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  // The handlers can outlive this object, so they share a copy of it. Each also holds a reference
  // to its part inside that copy, valid as long as the handler keeps its share.
  auto shared = std::make_shared<const SwitchClip>(*this);
  Obj o;
  o.name = name;
  o.className = className.empty() ? name : className;
  o.role = "target";
  o.frames = live;
  Names names;
  for (const Part& part : parts) {
    Obj child;
    child.name = part.name;
    child.role = "prop";
    child.frames = 2;
    o.add(std::move(child));
    names.fields.push_back(part.flag);
    names.objects.push_back({own(part.name), 2});
  }
  for (const Need& n : enabling) names.fields.push_back(n.field);
  names.fields.insert(names.fields.end(), group.begin(), group.end());
  Step arm = custom(
      "switch clip " + name + " live",
      [shared](StepContext& ctx) {
        for (const Part& part : shared->parts) {
          DisplayObject* d = ctx.self.find(part.name);
          Clip* p = d ? d->asClip() : nullptr;
          if (!p) continue;
          if (ctx.scene.get(part.flag) == 1) p->gotoAndStop(2);
          ctx.scene.onTap(*p, part.name + "fun",
                          [shared, &part](DisplayObject& tapped) { turnOn(*shared, part, tapped); });
        }
      },
      names);
  arm.inner = effect;
  o.at(live, {rest(), std::move(arm)});
  if (live > 1) o.at(1, {rest()});
  return o;
}

}  // namespace lb::scene
