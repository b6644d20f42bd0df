/*
 * Adds a stepper group's objects to a view together with one set-up step, and runs its taps. The
 * set-up hides the items, poses the steppers from their flags and binds a handler to each tap
 * area; a tap then moves its stepper and records a reached target. Progress is kept in the scene's
 * flags alone, so set-up and taps both ask allReached and share finish.
 */
#include "scene/kinds/stepper_group.h"

#include <memory>

#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

using Group = StepperGroup;

bool allReached(const Group& g, const SceneClip& scene) { return scene.holds(all(g.flags())); }

void offerItems(const Group& g, SceneClip& scene) {
  for (const std::string& name : g.items)
    if (DisplayObject* item = scene.object(name)) {
      item->visible = true;
      scene.armItem(*item);
    }
}

// Shared by the completing tap and by set-up, which has no tapped object and passes null. It does
// not write the done flag; tap does that itself.
void finish(const Group& g, SceneClip& scene, DisplayObject* tapped) {
  offerItems(g, scene);
  StepContext ctx{scene, scene, nullptr, tapped};
  SceneClip::runSteps(g.onDone, ctx);
}

// A stepper steps while the group is armed and not done, up to its last frame, where it stays.
bool frozen(const Group& g, const SceneClip& scene) { return scene.get(g.done) == 1; }
bool armed(const Group& g, const SceneClip& scene) { return scene.holds(all(g.arming)); }
bool stepsOn(const Clip& c) { return c.currentFrame() < c.totalFrames(); }

// Only answers whether a tap would move the stepper now and changes nothing; tap makes its own
// checks when it runs.
bool movable(const Group& g, const Group::Stepper& s, SceneClip& scene) {
  Clip* c = scene.clipAt(s.clip);
  return c && !frozen(g, scene) && armed(g, scene) && stepsOn(*c);
}

void tap(const Group& g, const Group::Stepper& s, SceneClip& scene, DisplayObject& tapped) {
  if (frozen(g, scene)) return;
  // An unarmed tap skips the step but still goes on to the completion test below.
  if (armed(g, scene)) {
    if (Clip* c = scene.clipAt(s.clip)) {
      if (stepsOn(*c)) c->gotoAndStop(c->currentFrame() + 1);
      // Tested after the step, and only if the step left the clip alive. With target 3, the tap
      // from frame 2 to 3 sets the flag; the next one, to frame 4, leaves it at 1.
      if (!c->destroyed() && c->currentFrame() == s.target) scene.put(s.flag, 1);
    }
  }
  if (!allReached(g, scene)) return;
  finish(g, scene, &tapped);
  // Written last, so the onDone steps run before this tap marks the group done.
  scene.put(g.done, 1);
}

Obj stepperObj(const Group::Stepper& s) {
  Obj o;
  o.name = s.clip;
  o.className = s.className.empty() ? s.clip : s.className;
  o.role = "dial";
  o.frames = s.positions;
  return o;
}

}  // namespace

std::vector<std::string> StepperGroup::flags() const {
  std::vector<std::string> out;
  for (const Stepper& s : steppers) out.push_back(s.flag);
  return out;
}

void StepperGroup::addTo(LevelBuilder& level) const {
  ViewBuilder& v = level.view(view);
  for (const Stepper& s : steppers) {
    // Objects the view already has are kept as they are, so a view may place its own clip or area.
    if (!v.has(s.clip)) v.add(stepperObj(s));
    Obj area;
    area.name = s.area;
    area.role = "button";
    area.near = s.clip;
    if (!v.has(s.area)) v.add(std::move(area));
  }
  for (const std::string& item : items)
    if (!v.has(item)) {
      Obj i;
      i.name = item;
      i.role = "item";
      i.visible = false;
      if (!steppers.empty()) i.near = steppers.back().area;
      v.add(std::move(i));
    }

  // The handlers run long after addTo returns, so they share this copy and find their stepper by
  // index.
  auto group = std::make_shared<const StepperGroup>(*this);
  Step entry{"stepper group of " + view, {}, {}};
  for (const Stepper& s : steppers) {
    entry.objects.push_back({s.clip});
    entry.objects.push_back({s.clip, s.target});
    entry.objects.push_back({s.area});
    entry.fields.push_back(s.flag);
  }
  entry.fields.push_back(done);
  entry.fields.insert(entry.fields.end(), arming.begin(), arming.end());
  entry.items = items;
  entry.inner = onDone;
  entry.run = [group](StepContext& ctx) {
    const StepperGroup& g = *group;
    // Hidden first on each entry; finish at the end shows them again if every flag is 1.
    for (const std::string& item : g.items)
      if (DisplayObject* o = ctx.scene.object(item)) o->visible = false;
    for (std::size_t k = 0; k < g.steppers.size(); ++k) {
      const Stepper& s = g.steppers[k];
      if (ctx.scene.get(s.flag) == 1)
        if (Clip* c = ctx.scene.clipAt(s.clip)) c->gotoAndStop(s.target);
      DisplayObject* area = ctx.scene.object(s.area);
      if (!area) continue;
      ctx.scene.onPieceTap(
          *area, s.area + "fun",
          [group, k](SceneClip& scene, DisplayObject&) { return movable(*group, group->steppers[k], scene); },
          [group, k](DisplayObject& tapped) {
            if (SceneClip* scene = SceneClip::of(tapped)) tap(*group, group->steppers[k], *scene, tapped);
          },
          s.clip);
    }
    // Goes by the steppers' flags, not the done flag, and comes after the posing and binding
    // above.
    if (allReached(g, ctx.scene)) finish(g, ctx.scene, nullptr);
  };
  v.step(std::move(entry));
}

}  // namespace lb::scene
