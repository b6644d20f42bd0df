/*
 * Builds the steps that a level's scripts are made of. A factory only pairs a text and lists of
 * the names involved with a closure; nothing in the scene changes until SceneClip::runSteps calls
 * that closure with a StepContext, which carries the scene, the clip the steps run on and, in some
 * cases, a slot or a tapped object. Targets are looked up by path at each run, and a missing one
 * is skipped. Steps that contain other steps keep one copy in the closure to run and another in
 * inner to be read as data.
 */
#include "scene/steps.h"

#include "scene/scene_clip.h"

namespace lb::scene {

namespace {

// An empty path stands for the scope's own clip, the running one for Self and the scene otherwise.
// The result can be null, so callers check it.
DisplayObject* resolve(StepContext& ctx, const Path& p) {
  DisplayObject& from =
      p.scope == Scope::Self ? static_cast<DisplayObject&>(ctx.self) : static_cast<DisplayObject&>(ctx.scene);
  return p.path.empty() ? &from : from.find(p.path);
}

Clip* resolveClip(StepContext& ctx, const Path& p) {
  DisplayObject* o = resolve(ctx, p);
  return o ? o->asClip() : nullptr;
}

// With the path "lid", Self scope reads "its lid" and the other scope plain "lid".
std::string describe(const Path& p) {
  if (p.scope == Scope::Self) return p.path.empty() ? "itself" : "its " + p.path;
  return p.path;
}

std::vector<std::string> fieldsOf(const Needs& needs) {
  std::vector<std::string> out;
  for (auto& n : needs) out.push_back(n.field);
  return out;
}

std::string describe(const Needs& needs) {
  std::string s;
  for (auto& n : needs) {
    if (!s.empty()) s += ", ";
    // A value of 1 is left out: hit1 = 1 with hit2 = 0 reads "hit1, hit2 = 0". The cast drops
    // fractions, in the text only.
    s += n.field + (n.value == 1 ? "" : " = " + std::to_string(static_cast<long long>(n.value)));
  }
  return s;
}

// The code of a step that captures nothing: made once, and shared by every step of that kind.
template <class F>
const StepRun& sharedCode(F fn) {
  // Each lambda expression has its own type, so each gets its own static. A lambda with captures
  // must not come through here: the first call's captures would serve every later step.
  static const StepRun code{fn};
  return code;
}

}  // namespace

Step pose(Path target, int frame) {
  Step s{"pose " + describe(target) + " at " + std::to_string(frame), {}, {{target, frame}}};
  s.run = [target, frame](StepContext& ctx) {
    if (Clip* c = resolveClip(ctx, target)) c->gotoAndStop(frame);
  };
  return s;
}

Step play(Path target, int frame) {
  Step s{"play " + describe(target) + " from " + std::to_string(frame), {}, {{target, frame}}};
  s.run = [target, frame](StepContext& ctx) {
    if (Clip* c = resolveClip(ctx, target)) c->gotoAndPlay(frame);
  };
  return s;
}

Step rest() {
  return {"rest", sharedCode([](StepContext& ctx) { ctx.self.stop(); })};
}

Step halt(Path target) {
  Step s{"halt " + describe(target), {}, {{target}}};
  s.run = [target](StepContext& ctx) {
    if (Clip* c = resolveClip(ctx, target)) c->stop();
  };
  return s;
}

Step show(Path target) {
  Step s{"show " + describe(target), {}, {{target}}};
  s.run = [target](StepContext& ctx) {
    if (DisplayObject* o = resolve(ctx, target)) o->visible = true;
  };
  return s;
}

Step hide(Path target) {
  Step s{"hide " + describe(target), {}, {{target}}};
  s.run = [target](StepContext& ctx) {
    if (DisplayObject* o = resolve(ctx, target)) o->visible = false;
  };
  return s;
}

Step set(std::string field, double value) {
  // Only the text is cut to a whole number: for 2.5 it says 2, while puts and the closure keep
  // 2.5.
  Step s{field + " = " + std::to_string(static_cast<long long>(value))};
  s.fields = {field};
  s.sets = {field};
  s.puts = {{field, value}};
  s.run = [field, value](StepContext& ctx) { ctx.scene.put(field, value); };
  return s;
}

Step when(Needs needs, Steps then, Steps otherwise) {
  Step s{"when " + describe(needs)};
  s.fields = fieldsOf(needs);
  for (const Steps* branch : {&then, &otherwise})
    for (const Step& b : *branch) {
      // Either branch may run, so the writes of both are gathered. If one sets a to 1 and the
      // other sets a to 2, puts holds both pairs and sets names a twice.
      s.sets.insert(s.sets.end(), b.sets.begin(), b.sets.end());
      s.puts.insert(s.puts.end(), b.puts.begin(), b.puts.end());
    }
  // Both branches must be copied here, before the closure below moves them away. What they read,
  // show or go to is not raised to this step and is found only through inner.
  s.inner = then;
  s.inner.insert(s.inner.end(), otherwise.begin(), otherwise.end());
  s.run = [needs, then = std::move(then), otherwise = std::move(otherwise)](StepContext& ctx) {
    // The needs are tested once, before the branch starts, so a branch that changes those fields
    // still runs on. Empty needs count as met.
    SceneClip::runSteps(ctx.scene.holds(needs) ? then : otherwise, ctx);
  };
  return s;
}

Step joint(std::vector<std::string> flags, Steps then) {
  Step s = when(all(flags), std::move(then));
  s.text = "joint test of " + describe(all(flags));
  return s;
}

Step showIf(Path target, Need need) {
  Step s{"show " + describe(target) + " if " + describe(Needs{need}), {}, {{target}}, {need.field}};
  s.run = [target, need](StepContext& ctx) {
    // Written both ways: an unmet need hides the target, whereas hideIf leaves it as it was.
    if (DisplayObject* o = resolve(ctx, target)) o->visible = ctx.scene.holds({need});
  };
  return s;
}

Step hideIf(Path target, Need need) {
  Step s{"hide " + describe(target) + " if " + describe(Needs{need}), {}, {{target}}, {need.field}};
  s.run = [target, need](StepContext& ctx) {
    if (!ctx.scene.holds({need})) return;
    if (DisplayObject* o = resolve(ctx, target)) o->visible = false;
  };
  return s;
}

Step poseIf(Path target, Need need, int frame) {
  Step s = pose(target, frame);
  s.text += " if " + describe(Needs{need});
  s.fields = {need.field};
  // Replaces the unconditional closure from pose(), whose objects entry with the frame is kept.
  // With the need unmet the clip stays on its present frame.
  s.run = [target, need, frame](StepContext& ctx) {
    if (!ctx.scene.holds({need})) return;
    if (Clip* c = resolveClip(ctx, target)) c->gotoAndStop(frame);
  };
  return s;
}

Step hideSlot() {
  return {kHideSlotText, sharedCode([](StepContext& ctx) {
            // Drop test effects run with the released slot in the context; taps and pick-ups pass
            // null, and then nothing is hidden.
            if (ctx.slot) ctx.slot->visible = false;
          })};
}

Step hideSlots(std::vector<std::string> names) {
  Step s{kHideSlotsText};
  s.slots = names;
  s.run = [names](StepContext& ctx) {
    for (auto& n : names) ctx.scene.hideSlot(n);
  };
  return s;
}

Step showSlot(std::string name) {
  Step s{"show slot " + name};
  s.slots = {name};
  s.run = [name](StepContext& ctx) { ctx.scene.showSlot(name); };
  return s;
}

Step armItems(std::vector<Path> items, bool sound) {
  Step s{sound ? "arm items" : "arm items without the pick-up sound"};
  for (auto& p : items) {
    s.objects.push_back({p});
    auto dot = p.path.rfind('.');
    // The last part of the path is the item's name: "box.itm3" gives "itm3".
    s.items.push_back(dot == std::string::npos ? p.path : p.path.substr(dot + 1));
  }
  s.run = [items, sound](StepContext& ctx) {
    for (auto& p : items)
      if (DisplayObject* o = resolve(ctx, p)) ctx.scene.armItem(*o, sound);
  };
  return s;
}

Step offer(std::vector<std::string> items) {
  Steps parts;
  std::string names;
  for (const std::string& item : items) {
    parts.push_back(show(item));
    names += (names.empty() ? "" : ", ") + item;
  }
  // Arming must come after showing: armItem hides an item already taken, and a later show would
  // bring it back.
  parts.push_back(armItems({items.begin(), items.end()}));
  Step s{"offer " + names};
  s.inner = parts;
  s.run = [parts](StepContext& ctx) { SceneClip::runSteps(parts, ctx); };
  return s;
}

Step countUp(int counter) {
  Step s{"count " + counterField(counter) + " up"};
  s.fields = {counterField(counter)};
  // The field is listed as written but puts stays empty, since the new value depends on the count
  // at run time.
  s.sets = s.fields;
  s.run = [counter](StepContext& ctx) { ctx.scene.countUp(counter); };
  return s;
}

Step countDown(int counter) {
  Step s{"count " + counterField(counter) + " down"};
  s.fields = {counterField(counter)};
  s.sets = s.fields;
  s.run = [counter](StepContext& ctx) { ctx.scene.countDown(counter); };
  return s;
}

Step hideCounter(int counter) {
  Step s{"hide " + counterText(counter)};
  s.fields = {counterField(counter)};
  s.run = [counter](StepContext& ctx) { ctx.scene.hideCounter(counter); };
  return s;
}

Step letTapsThrough() {
  // The "opened" role tells the placeholder art to draw the lid as an outline, so that what it
  // lay over can be seen as well as tapped.
  return {"lets taps through", sharedCode([](StepContext& ctx) {
            ctx.self.mouseEnabled = false;
            ctx.self.role = "opened";
          })};
}

Step lockInput() {
  // The clip is handed over so that a lock made while a view is being entered can be tied to it.
  // When the steps run on the scene itself, no locker is noted.
  return {"input lock", sharedCode([](StepContext& ctx) { ctx.scene.lockInput(&ctx.self); })};
}

Step unlockInput() {
  return {"input unlock", sharedCode([](StepContext& ctx) { ctx.scene.unlockInput(); })};
}

Step goView(std::string label) {
  Step s{"go to " + label};
  s.views = {label};
  // Steps after this one still run before the view changes, because go() waits for the running
  // script to return.
  s.run = [label](StepContext& ctx) { ctx.scene.go(label); };
  return s;
}

Step armHotspot(Path hotspot, std::string view) {
  Step s{"arm hotspot " + describe(hotspot) + " to " + view, {}, {{hotspot}}};
  s.views = {view};
  s.run = [hotspot, view](StepContext& ctx) {
    DisplayObject* o = resolve(ctx, hotspot);
    if (!o) return;
    ctx.scene.onTap(
        *o, o->name + "fun", [view](DisplayObject& tapped) {
          // The scene is found from the tapped object at tap time, as the context that armed it is
          // gone by then.
          if (SceneClip* scene = SceneClip::of(tapped)) scene->go(view);
        },
        [view](const SceneClip&) { return view; });
  };
  return s;
}

Step tapRuns(Path target, Steps then) {
  Step s{"tap on " + describe(target), {}, {{target}}};
  s.inner = then;
  LeadsTo leads;
  // Worked out once, when the step is built. If the steps lead to no view, leads stays empty and
  // onTap notes nothing.
  if (std::string to = viewGoneTo(then); !to.empty()) leads = [to](const SceneClip&) { return to; };
  s.run = [target, then, leads](StepContext& ctx) {
    DisplayObject* o = resolve(ctx, target);
    if (!o) return;
    // The handler outlives this context, so it holds the clip weakly and builds a fresh context
    // per tap. Self paths in the steps therefore mean the clip that armed the target, not the
    // object tapped, and once that clip is gone the tap does nothing.
    std::weak_ptr<DisplayObject> owner = ctx.self.weak();
    ctx.scene.onTap(
        *o, o->name + "fun",
        [owner, then](DisplayObject& tapped) {
          auto self = std::dynamic_pointer_cast<Clip>(owner.lock());
          SceneClip* scene = SceneClip::of(tapped);
          if (!self || self->destroyed() || !scene) return;
          StepContext c{*scene, *self, nullptr, &tapped};
          SceneClip::runSteps(then, c);
        },
        leads);
  };
  return s;
}

Step clickSound() {
  return {"click sound", sharedCode([](StepContext& ctx) { ctx.scene.clickSound(); })};
}

Step payCoins() {
  return {"pay coins", sharedCode([](StepContext& ctx) { ctx.scene.payCoins(); })};
}

Step finishLevel(bool stopSounds) {
  Step s{stopSounds ? "finish the level, all sounds stop" : "finish the level",
         [stopSounds](StepContext& ctx) { ctx.scene.finishLevel(stopSounds); }};
  // The mark stays on this step: a surrounding when() or tapRuns() does not copy it, so it has to
  // be looked for through inner.
  s.endsLevel = true;
  return s;
}

Step custom(std::string text, std::function<void(StepContext&)> fn, Names names) {
  // The closure cannot be read as data, so names has to declare what it touches. Fields it writes
  // do not appear in sets or puts.
  Step s{std::move(text),         std::move(fn),          std::move(names.objects),
         std::move(names.fields), std::move(names.views), std::move(names.slots)};
  return s;
}

Needs all(const std::vector<std::string>& flags, double value) {
  // An empty list of flags gives empty needs, which holds() takes as met.
  Needs out;
  for (auto& f : flags) out.push_back({f, value});
  return out;
}

std::vector<std::string> family(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  // Both ends are included: 1 to 3 gives three names, and from above to gives none.
  for (int k = from; k <= to; ++k) out.push_back(numbered(prefix, k));
  return out;
}

}  // namespace lb::scene
