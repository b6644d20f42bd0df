/*
 * Builds a clip that holds one placed thing, with the drop that fills it, the tap that empties it
 * and the step that redraws it when a view is set up. addTo() ties them together: the object and
 * the re-pose step go to the placing view and its copies, the drop test to the level. Drop and tap
 * write placedFlag and returnedFlag to opposite values, and rePose() reads them back.
 */
#include "scene/kinds/take_back_clip.h"

#include <memory>

#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

constexpr int kEmpty = 1, kHolding = 2;

}  // namespace

Obj TakeBackClip::obj() const {
  auto clip = std::make_shared<const TakeBackClip>(*this);
  Obj o;
  o.name = name;
  o.className = className.empty() ? name : className;
  o.role = "target";
  o.frames = kHolding;
  Obj tapArea;
  tapArea.name = part;
  tapArea.role = "prop";
  tapArea.first = kHolding;
  o.add(std::move(tapArea));

  Names names{.fields = {shownFlag, guard, placedFlag, returnedFlag}, .objects = {{own(part)}}, .slots = {slot}};
  Step arm = custom(
      "arm the take-back " + part,
      [clip](StepContext& ctx) {
        DisplayObject* p = ctx.self.find(clip->part);
        if (!p) return;
        // The handler holds its clip weakly and so does not keep it alive; once the clip is gone,
        // lock() gives null and the tap does nothing.
        std::weak_ptr<DisplayObject> holder = ctx.self.weak();
        ctx.scene.onTap(*p, clip->handler.empty() ? clip->part + "fun" : clip->handler,
                        [clip, holder](DisplayObject& tapped) {
                          SceneClip* scene = SceneClip::of(tapped);
                          auto c = std::dynamic_pointer_cast<Clip>(holder.lock());
                          if (!scene || !c || scene->get(clip->guard) != 0) return;
                          c->gotoAndStop(kEmpty);
                          scene->showSlot(clip->slot);
                          scene->put(clip->returnedFlag, 1);
                          scene->put(clip->placedFlag, 0);
                        });
      },
      names);
  o.at(kEmpty, {rest()});
  o.at(kHolding, {rest(), set(shownFlag), std::move(arm)});
  return o;
}

DropTest TakeBackClip::placeTest() const {
  return {.view = view,
          .target = name,
          .slots = {slot},
          .effect = {pose(name, kHolding), hideSlot(), set(placedFlag, 1), set(returnedFlag, 0)},
          .entry = "place " + slot + " in " + name};
}

Step TakeBackClip::rePose() const {
  // placedFlag is tested first; while both flags are still 0, neither pose applies.
  return when({{placedFlag, 1}}, {pose(name, kHolding)}, {poseIf(name, {returnedFlag}, kEmpty)});
}

void TakeBackClip::addTo(LevelBuilder& level) const {
  Obj o = obj();
  std::vector<std::string> views{view};
  views.insert(views.end(), copies.begin(), copies.end());
  for (const std::string& label : views) {
    ViewBuilder& v = level.view(label);
    // A view that already has an object of this name keeps it, but still gets the re-pose step.
    if (!v.has(name)) v.add(o);
    v.step(rePose());
  }
  level.drop(placeTest());
}

}  // namespace lb::scene
