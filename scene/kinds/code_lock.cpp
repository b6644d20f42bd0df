/*
 * Builds a code lock into a level by adding one entry step to its view, plus the field and button
 * the view does not yet have. Each run of that step stores the answer word, registers the tap
 * handler and opens the target if the solved flag is 1. Tap and re-entry run the same opening
 * step, and both closures share one immutable copy of the lock.
 */
#include "scene/kinds/code_lock.h"

#include <memory>

#include "platform/core/display_object.h"
#include "scene/compile.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

Obj editableField(const std::string& name) {
  Obj o;
  o.name = name;
  o.role = "field";
  o.text = true;
  o.editable = true;
  o.w = 180;
  o.h = 32;
  return o;
}

}  // namespace

void CodeLock::addTo(LevelBuilder& level) const {
  std::vector<std::string> problems;
  std::string what = "code lock of " + view;
  if (answer.empty()) problems.push_back(what + ": no answer word");
  if (clue.empty() || target.empty() || solved.empty()) problems.push_back(what + ": it needs a clue, a target and a solved flag");
  if (!problems.empty()) throw LevelError(std::move(problems));

  auto lock = std::make_shared<const CodeLock>(*this);
  ViewBuilder& v = level.view(view);
  if (!v.has(field)) v.add(editableField(field));
  if (!v.has(button)) {
    Obj b;
    b.name = button;
    b.role = "button";
    v.add(std::move(b));
  }
  const Step open = pose(target, openFrame);
  Names names{.fields = {clue, solved}, .objects = {{field}, {button}, {target, openFrame}}};
  Step entry = custom(
      "code lock " + target,
      [lock, open](StepContext& ctx) {
        ctx.scene.putText(lock->wordField, lock->answer);
        if (DisplayObject* b = ctx.scene.object(lock->button)) {
          // The handler looks its scene up from the tapped object, because ctx belongs to one run
          // of the entry step and a tap comes later.
          ctx.scene.onTap(*b, lock->button + "fun", [lock, open](DisplayObject& tapped) {
            SceneClip* s = SceneClip::of(tapped);
            if (!s || s->get(lock->clue) != 1) return;
            auto* typed = dynamic_cast<TextField*>(s->object(lock->field));
            if (!typed || !s->hasText(lock->wordField) || typed->text != s->text(lock->wordField)) return;
            StepContext c{*s, *s, nullptr, &tapped};
            SceneClip::runSteps({open}, c);
          });
        }
        if (ctx.scene.get(lock->solved) == 1) SceneClip::runSteps({open}, ctx);
      },
      names);
  // The closure hides the opening step from view, so it is listed here as data too.
  entry.inner = {open};
  v.step(std::move(entry));
}

}  // namespace lb::scene
