/*
 * Turns a collection view description into parts, item rules and entry steps of one level view.
 * addTo checks the description, draws what the view still lacks, links the member slots to it,
 * then adds up to three steps: show and arm the parts, set the all-taken flag, test the whole
 * item. What is visible is worked out from the scene's flags on every run, and the closures share
 * immutable copies of the description.
 */
#include "scene/kinds/collection_view.h"

#include <memory>

#include "scene/compile.h"
#include "scene/kinds/item_rule.h"
#include "scene/patterns.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const CollectionView& k) {
  std::vector<std::string> out;
  std::string name = "collection view " + (k.view.empty() ? std::string("(no view)") : k.view);
  if (k.view.empty()) out.push_back(name + ": no view");
  if (k.memberSlots.empty()) out.push_back(name + ": no member slot opens it");
  if (k.parts.empty()) out.push_back(name + ": no parts");
  for (const auto& p : k.parts) {
    if (p.name.empty() || p.taken.empty()) out.push_back(name + ": a part needs a name and its member's taken flag");
    // The open flag is what makes a tap count once and what re-poses the part later, so a part
    // that takes taps cannot do without it.
    if (k.tap != CollectionView::Tap::None && p.flag.empty())
      out.push_back(name + ": part " + p.name + " takes a tap but has no open flag");
    if (!p.yield.empty() && p.flag.empty()) out.push_back(name + ": part " + p.name + " yields an item but has no open flag");
  }
  if (k.whole && k.whole->item.empty()) out.push_back(name + ": its whole item has no name");
  return out;
}

// What a tap on an unopened part does.
void openPart(SceneClip& scene, DisplayObject& part, const CollectionView::Part& p, CollectionView::Tap tap,
              int frame) {
  // Any value but 0 blocks the tap here, while the entry step re-poses a part only at exactly 1.
  if (scene.get(p.flag) != 0) return;
  if (Clip* c = part.asClip()) {
    if (tap == CollectionView::Tap::Play)
      c->gotoAndPlay(frame);
    else
      c->gotoAndStop(frame);
  }
  // Set even when the part is not a clip, so such a part also opens only once.
  scene.put(p.flag, 1);
}

}  // namespace

Needs CollectionView::allTaken() const {
  Needs out;
  for (const auto& p : parts) out.push_back({p.taken, 1});
  return out;
}

// Call it only with `whole` set. The needs, part names and whole item are copied into the closure,
// so the step does not depend on how long this object lives.
Step CollectionView::completion() const {
  auto w = std::make_shared<const Whole>(*whole);
  Needs when = w->when.empty() ? allTaken() : w->when;
  std::vector<std::string> partNames;
  for (const auto& p : parts) partNames.push_back(p.name);
  Step s{"whole item " + w->item + " of " + view};
  for (auto& n : when) s.fields.push_back(n.field);
  for (auto& n : partNames) s.objects.push_back({n});
  s.objects.push_back({w->item});
  if (!w->backdrop.empty()) s.objects.push_back({w->backdrop});
  s.items = {w->item};
  s.run = [w, when, partNames](StepContext& ctx) {
    DisplayObject* item = ctx.scene.object(w->item);
    // While the needs are unmet only the item is touched; parts and backdrop stay as they are.
    if (!ctx.scene.holds(when)) {
      if (item) item->visible = false;
      return;
    }
    for (auto& n : partNames)
      if (DisplayObject* o = ctx.scene.object(n)) o->visible = false;
    if (!w->backdrop.empty())
      if (DisplayObject* o = ctx.scene.object(w->backdrop)) o->visible = false;
    if (item) {
      item->visible = true;
      ctx.scene.armItem(*item);
    }
  };
  return s;
}

void CollectionView::addTo(LevelBuilder& level) const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  ViewBuilder& v = level.view(view);

  // Parts the level has not drawn itself: an item holder for a part that yields, else a plain clip.
  for (const auto& p : parts) {
    // Only objects already in the view are recognised, so a level that draws its own parts has to
    // add them before this call.
    if (v.has(p.name)) continue;
    Obj o = p.yield.empty() ? smallClip(p.name, p.name, openFrame, Form::LockFree)
                            : itemHolder(p.name, p.name, {p.yield}, openFrame);
    o.role = "prop";
    v.add(std::move(o));
  }
  if (whole) {
    if (!v.has(whole->item)) {
      Obj item;
      item.name = whole->item;
      item.role = "item";
      item.visible = false;
      v.add(std::move(item));
    }
    ItemDef& d = itemRule(level, whole->item);
    // Appended, so slots already listed in the item's rule are kept.
    d.hides.insert(d.hides.end(), memberSlots.begin(), memberSlots.end());
  }
  for (const auto& p : parts) {
    if (p.yield.empty()) continue;
    ItemDef& d = itemRule(level, p.yield);
    if (!p.hides.empty()) d.hides.push_back(p.hides);
  }
  for (const auto& s : memberSlots) level.inspect(s, view);

  // The entry: every part hidden, then the parts of the members taken shown, armed and re-posed.
  auto self = std::make_shared<const CollectionView>(*this);
  Step entry{"collection view " + view};
  for (const auto& p : parts) {
    entry.objects.push_back({p.name, p.flag.empty() ? 0 : openFrame});
    entry.fields.push_back(p.taken);
    if (!p.flag.empty()) entry.fields.push_back(p.flag);
  }
  entry.run = [self](StepContext& ctx) {
    SceneClip& scene = ctx.scene;
    for (const auto& p : self->parts)
      if (DisplayObject* o = scene.object(p.name)) o->visible = false;
    for (const auto& p : self->parts)
      if (DisplayObject* o = scene.object(p.name)) o->visible = scene.get(p.taken) == 1;
    for (std::size_t i = 0; i < self->parts.size(); ++i) {
      const auto& p = self->parts[i];
      DisplayObject* o = scene.object(p.name);
      if (!o) continue;
      if (self->tap != Tap::None)
        scene.onTap(*o, p.name + "fun", [self, i](DisplayObject& tapped) {
          if (SceneClip* s = SceneClip::of(tapped))
            openPart(*s, tapped, self->parts[i], self->tap, self->tapFrame);
        });
      if (!p.flag.empty() && scene.get(p.flag) == 1)
        if (Clip* c = o->asClip()) c->gotoAndStop(self->openFrame);
    }
  };
  v.step(std::move(entry));
  // Completion has to follow the entry step, which shows the parts of taken members that
  // completion then hides. With two parts, default needs and taken flags 1 and 0, the first part
  // shows and the item stays hidden; at 1 and 1 both parts are shown, then hidden, and the item
  // appears.
  if (!allTakenFlag.empty()) v.step(when(allTaken(), {set(allTakenFlag)}));
  if (whole) v.step(completion());
}

}  // namespace lb::scene
