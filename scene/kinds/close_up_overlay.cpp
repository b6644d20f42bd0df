/*
 * Builds a two-frame overlay clip and connects it to the slot that opens it. Opening and closing
 * are nothing more than moves between the frames: each frame's steps set the visibility, and the
 * open frame also registers the close button.
 */
#include "scene/kinds/close_up_overlay.h"

#include "scene/compile.h"
#include "scene/layout.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

constexpr double kMargin = 24;

Step showsItself(bool shown) {
  return {shown ? "shows itself" : "hides itself", [shown](StepContext& ctx) { ctx.self.visible = shown; }};
}

}  // namespace

Obj CloseUpOverlay::obj(const Rect& area) const {
  std::vector<std::string> problems;
  std::string what = kindEntry("close-up overlay", name);
  if (name.empty()) problems.push_back(what + ": no instance name");
  if (slot.empty()) problems.push_back(what + ": no slot opens it");
  if (closeButton.empty()) problems.push_back(what + ": no close button");
  if (!problems.empty()) throw LevelError(std::move(problems));

  // The default place leaves the full margin at the sides and half of it above and below: an area
  // of 640 by 480 at the origin gives x 24, y 12, width 592 and height 456.
  Rect r = place ? *place : Rect{area.x + kMargin, area.y + kMargin / 2, area.w - 2 * kMargin, area.h - kMargin};
  Obj o;
  o.name = name;
  o.className = className.empty() ? name : className;
  o.role = "overlay";
  o.frames = 2;
  o.visible = false;
  o.w = r.w;
  o.h = r.h;
  o.place = r;
  Obj close;
  close.name = closeButton;
  close.role = "button";
  close.first = 2;
  o.add(std::move(close));
  // Each part is copied and its first frame overwritten with 2, whatever the caller gave, so that
  // none is present on the closed frame.
  for (Obj part : parts) {
    part.first = 2;
    o.add(std::move(part));
  }
  o.at(1, {rest(), showsItself(false)});
  Steps closing;
  // The slot comes back only if opening hid it; otherwise closing leaves the slot alone.
  if (hidesSlot) closing.push_back(showSlot(slot));
  closing.push_back(pose(own(), 1));
  o.at(2, {rest(), showsItself(true), tapRuns(own(closeButton), closing)});
  o.at(2, open);
  return o;
}

void CloseUpOverlay::addTo(LevelBuilder& level) const {
  level.persistent(obj(screenGeometry(level.tables()).viewArea));
  // The slot's tap opens it; a tap while it is open changes nothing.
  level.setUp(custom(
      "slot " + slot + " opens " + name,
      [name = name, slot = slot, hidesSlot = hidesSlot](StepContext& ctx) {
        Clip* s = ctx.scene.slot(slot);
        if (!s) return;
        // The handler outlives this setup, so it keeps copies of the names and finds the scene and
        // the overlay anew at each tap, doing nothing if either is missing.
        ctx.scene.onTap(*s, slot + "fun", [name, slot, hidesSlot](DisplayObject& tapped) {
          SceneClip* scene = SceneClip::of(tapped);
          Clip* overlay = scene ? scene->clipAt(name) : nullptr;
          if (!overlay || overlay->currentFrame() != 1) return;
          if (hidesSlot) scene->hideSlot(slot);
          overlay->gotoAndStop(2);
        });
      },
      {.objects = {{name}}, .slots = {slot}}));
}

}  // namespace lb::scene
