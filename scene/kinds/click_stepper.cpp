/*
 * Turns a stepper's settings into view objects and one entry step. On entry that step sets the
 * clip's visibility, poses it if it was already reached, and then registers the tap handler. Each
 * tap runs through the same checks on the scene's flags, so progress towards the target is judged
 * from the current state and not from what held on entry.
 */
#include "scene/kinds/click_stepper.h"

#include <memory>

#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

bool reachedSet(const ClickStepper& s, const SceneClip& scene) {
  return !s.reached.empty() && scene.get(s.reached) == 1;
}

void offerItems(const ClickStepper& s, SceneClip& scene) {
  for (const std::string& name : s.items)
    if (DisplayObject* item = scene.object(name)) {
      item->visible = true;
      scene.armItem(*item);
    }
}

// Whether taps step it: armed and not yet on its target; the clip then steps up to its last frame,
// where it stays.
bool takesTaps(const ClickStepper& s, const SceneClip& scene) { return scene.holds(all(s.arming)) && !reachedSet(s, scene); }
bool stepsOn(const Clip& c) { return c.currentFrame() < c.totalFrames(); }

bool movable(const ClickStepper& s, SceneClip& scene) {
  Clip* c = scene.clipAt(s.clip);
  return c && takesTaps(s, scene) && stepsOn(*c);
}

// The conditions are tested again at the tap itself, before the clip or any flag is touched.
void step(const ClickStepper& s, SceneClip& scene, DisplayObject& tapped) {
  if (!takesTaps(s, scene)) return;
  Clip* c = scene.clipAt(s.clip);
  if (!c) return;
  if (stepsOn(*c)) c->gotoAndStop(c->currentFrame() + 1);
  if (!s.stepFlag.empty()) scene.put(s.stepFlag, 1);
  // Arriving on a frame can run steps that remove the clip or send it elsewhere, so it is checked
  // for destruction first and its frame is read afresh.
  if (s.target == 0 || s.reached.empty() || c->destroyed() || c->currentFrame() != s.target) return;
  // The flag is set before the items and the further steps, so those steps already see the stepper
  // as reached.
  scene.put(s.reached, 1);
  offerItems(s, scene);
  StepContext ctx{scene, scene, nullptr, &tapped};
  SceneClip::runSteps(s.onReach, ctx);
}

}  // namespace

Obj ClickStepper::obj() const {
  Obj o;
  o.name = clip;
  o.className = className.empty() ? clip : className;
  o.role = "dial";
  // With 4 positions a cycling clip has 5 frames: the tap on frame 4 goes to frame 5, whose step
  // poses it on 1 again.
  o.frames = cycles ? positions + 1 : positions;
  if (cycles) o.at(positions + 1, {pose(own(), 1)});
  if (!targetFlag.empty() && target > 0) o.at(target, {set(targetFlag)});
  return o;
}

Steps ClickStepper::place() const { return {show(clip), set(placed)}; }

void ClickStepper::addTo(LevelBuilder& level) const {
  ViewBuilder& v = level.view(view);
  if (addsClip) {
    // Objects the view already has are kept, so a level may draw some of them itself without
    // getting duplicates.
    if (!v.has(clip)) v.add(obj());
    if (!button.empty() && !v.has(button)) {
      Obj b;
      b.name = button;
      b.role = "button";
      b.near = clip;
      v.add(std::move(b));
    }
  }
  for (const std::string& item : items)
    if (!v.has(item)) {
      Obj i;
      i.name = item;
      i.role = "item";
      i.visible = false;
      i.near = clip;
      v.add(std::move(i));
    }

  // The handlers run long after this call, so they share a copy of the settings and do not refer
  // to this object.
  auto stepper = std::make_shared<const ClickStepper>(*this);
  // The lists filled in below declare what the run function touches, which cannot be read from a
  // lambda; keep them in step with it. Flags with empty names are left out.
  Step entry{"click stepper " + clip, {}, {{clip}}};
  if (!button.empty()) entry.objects.push_back({button});
  for (const std::string* f : {&stepFlag, &reached, &targetFlag, &placed})
    if (!f->empty()) entry.fields.push_back(*f);
  entry.fields.insert(entry.fields.end(), arming.begin(), arming.end());
  entry.items = items;
  entry.inner = onReach;
  if (target > 0) entry.objects.push_back({clip, target});
  if (target > 0) entry.codes = {{{target}, arming, clip}};
  entry.run = [stepper](StepContext& ctx) {
    const ClickStepper& s = *stepper;
    Clip* c = ctx.scene.clipAt(s.clip);
    if (!c) return;
    if (!s.placed.empty()) c->visible = ctx.scene.get(s.placed) == 1;
    // Posing brings back the frame and the items but does not run onReach, so the effects of the
    // reaching tap are not repeated on each entry.
    if (s.rePose && s.target > 0 && reachedSet(s, ctx.scene)) {
      c->gotoAndStop(s.target);
      offerItems(s, ctx.scene);
    }
    DisplayObject* tap = ctx.scene.object(s.tapTarget());
    if (!tap) return;
    ctx.scene.onPieceTap(
        *tap, s.handler(), [stepper](SceneClip& scene, DisplayObject&) { return movable(*stepper, scene); },
        [stepper](DisplayObject& tapped) {
          if (SceneClip* scene = SceneClip::of(tapped)) step(*stepper, *scene, tapped);
        },
        s.button.empty() ? "" : s.clip);
  };
  v.step(std::move(entry));
}

}  // namespace lb::scene
