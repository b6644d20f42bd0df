#include "scene/kinds/trigger_clip.h"

#include <memory>

#include "scene/patterns.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

// What the trigger part's tap needs to know; shared by every instance of the clip.
struct TapRule {
  TriggerClip::Form form;
  std::string played;
  Steps also;
};

void onTriggerTap(const TapRule& rule, DisplayObject& tapped) {
  SceneClip* scene = SceneClip::of(tapped);
  Clip* clip = tapped.parent() ? tapped.parent()->asClip() : nullptr;
  if (!scene || !clip) return;
  if (rule.form == TriggerClip::Form::Stepped) {
    clip->gotoAndStop(3);
    scene->put(rule.played, 1);
    return;
  }
  if (scene->get(rule.played) != 0) return;  // played once; the handler stays and does nothing
  StepContext ctx{*scene, *clip, nullptr, &tapped};
  SceneClip::runSteps(rule.also, ctx);
  clip->gotoAndPlay(3);
  scene->put(rule.played, 1);
}

// Frame 2: the trigger part gets the hand cursor and its tap handler.
Step armPart(const std::string& part, std::shared_ptr<const TapRule> rule) {
  Names names;
  names.objects = {{own(part)}};
  names.fields = {rule->played};
  Step s = custom(
      "arm trigger part " + part,
      [part, rule](StepContext& ctx) {
        if (DisplayObject* p = ctx.self.find(part))
          ctx.scene.onTap(*p, part + "fun", [rule](DisplayObject& tapped) { onTriggerTap(*rule, tapped); });
      },
      std::move(names));
  s.inner = rule->also;
  return s;
}

std::string takenFlagOf(LevelBuilder& level, const std::string& item) {
  for (const ItemDef& d : level.tables().items)
    if (d.name == item && !d.taken.empty()) return d.taken;
  return numbered("itmtaken", trailingNumber(item));
}

}  // namespace

Obj TriggerClip::clip() const {
  const bool full = form == Form::Full;
  Obj o = smallClip(name, className, full ? last : 3, full ? scene::Form::TwoStage : scene::Form::TwoStageNoLock);
  o.role = "target";
  Obj trigger;
  trigger.name = part;
  trigger.role = "button";
  trigger.frames = partFrames;
  trigger.first = 2;
  o.add(std::move(trigger));
  auto rule = std::make_shared<const TapRule>(TapRule{form, played, tap});
  o.at(2, {armPart(part, rule)});
  if (full) {
    holdsItems(o, items, last);
    o.at(last, end);
  } else {
    o.at(3, {rest()});
  }
  return o;
}

void TriggerClip::addTo(LevelBuilder& level) const {
  const int done = form == Form::Full ? last : 3;
  ViewBuilder& home = level.view(view);
  if (!home.has(name)) home.add(clip());
  // The played flag first: a played clip rests on its last frame (its items armed again, or
  // hidden once taken); a filled one waits on frame 2 with its part armed.
  Steps pose{when({{played, 1}}, {scene::pose(name, done)}, {poseIf(name, {filled}, 2)})};
  home.steps(pose);

  for (const std::string& label : copies) {
    ViewBuilder& copy = level.view(label);
    if (!copy.has(name)) copy.add(clip().asPicture());
    copy.steps(pose);
    for (const std::string& item : items) copy.step(hideIf(name + "." + item, {takenFlagOf(level, item)}));
  }
}

}  // namespace lb::scene
