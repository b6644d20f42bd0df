/*
 * Collects a level's views, items, drops and settings through chained calls and turns them into
 * one finished Level. The tappable and item calls on a view do not touch the scene: they append a
 * Step whose `run` acts on the scene later, and whose lists of objects, fields, views and items
 * tell the table check what that opaque function uses. LevelBuilder keeps each view beside the
 * ViewBuilder that writes it, found by label. build() comes last: it fills the defaults that
 * depend on the whole level, so slots(), sounds() or closeButton() may come before or after the
 * items and moves they affect.
 */
#include "scene/builder.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

#include "scene/clue_codes.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

// Scans back over the final digits. No digits, or more than six of them, gives 0, which also keeps
// std::stoi within int; "click007" gives 7. Callers treat 0 as "no number".
int trailingNumber(const std::string& name) {
  std::size_t i = name.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
  if (i == name.size() || name.size() - i > 6) return 0;
  return std::stoi(name.substr(i));
}

// ---------------------------------------------------------------------------------------------
// Views

ViewBuilder& ViewBuilder::add(Obj o) {
  view_.objects.push_back(std::move(o));
  return *this;
}

ViewBuilder& ViewBuilder::step(Step s) {
  view_.enter.push_back(std::move(s));
  return *this;
}

ViewBuilder& ViewBuilder::steps(Steps s) {
  for (auto& one : s) step(std::move(one));
  return *this;
}

bool ViewBuilder::has(const std::string& name) const {
  return std::any_of(view_.objects.begin(), view_.objects.end(), [&](const Obj& o) { return o.name == name; });
}

// An object already there is returned as it is, so `role` and `frames` count only for a new one.
// The reference points into a vector: the next object added to the view may invalidate it.
Obj& ViewBuilder::ensure(const std::string& name, const std::string& role, int frames) {
  for (auto& o : view_.objects)
    if (o.name == name) return o;
  Obj o;
  o.name = name;
  o.role = role;
  o.frames = frames;
  view_.objects.push_back(std::move(o));
  return view_.objects.back();
}

ViewBuilder& ViewBuilder::hotspot(Hotspot h) {
  // Only a hotspot with neither target gets the default: "click13" leads to "img13". One with just
  // `openTo` keeps `to` empty, which is what makes it guarded.
  if (h.to.empty() && h.openTo.empty()) {
    int k = trailingNumber(h.name);
    if (k > 0) h.to = "img" + std::to_string(k);
  }
  ensure(h.name, "hotspot", 1);
  // The closures below outlive this call, so they share ownership of one constant Hotspot instead
  // of referring to the argument.
  auto spot = std::make_shared<const Hotspot>(std::move(h));
  Step s{"hotspot " + spot->name, {}, {{spot->name}}};
  for (auto& n : spot->open) s.fields.push_back(n.field);
  for (const std::string* v : {&spot->to, &spot->openTo})
    if (!v->empty()) s.views.push_back(*v);
  s.inner = spot->also;
  s.run = [spot](StepContext& ctx) {
    DisplayObject* o = ctx.scene.object(spot->name);
    if (!o) return;
    // An empty `open` counts as not met; otherwise a plain hotspot could be sent to its empty
    // `openTo`.
    auto opened = [spot](const SceneClip& scene) { return !spot->open.empty() && scene.holds(spot->open); };
    auto target = [spot, opened](const SceneClip& scene) { return opened(scene) ? spot->openTo : spot->to; };
    ctx.scene.onTap(
        *o, spot->name + "fun",
        [spot, opened, target](DisplayObject& tapped) {
          SceneClip* scene = SceneClip::of(tapped);
          if (!scene) return;
          // Worked out at the tap, from the flags as they stand then, and before the `also` steps
          // run, so a flag those steps change cannot redirect this move. An empty target ends the
          // tap with no sound and no steps.
          std::string to = target(*scene);
          if (to.empty()) return;
          if (spot->click == Hotspot::Click::Always || (spot->click == Hotspot::Click::Onward && opened(*scene)))
            scene->clickSound();
          StepContext c{*scene, *scene, nullptr, &tapped};
          SceneClip::runSteps(spot->also, c);
          scene->go(to);
        },
        target);
  };
  return step(std::move(s));
}

ViewBuilder& ViewBuilder::hotspots(const std::vector<std::string>& names) {
  for (auto& n : names) hotspot({.name = n});
  return *this;
}

// The needs are tested when the step runs, not continuously. While they fail the item is hidden
// and not armed.
ViewBuilder& ViewBuilder::item(std::string name, Needs shownWhen) {
  ensure(name, "item", 1);
  Step s{"item " + name, {}, {{name}}};
  s.items = {name};
  for (auto& n : shownWhen) s.fields.push_back(n.field);
  s.run = [name, shownWhen](StepContext& ctx) {
    DisplayObject* o = ctx.scene.object(name);
    if (!o) return;
    if (!ctx.scene.holds(shownWhen)) {
      o->visible = false;
      return;
    }
    o->visible = true;
    ctx.scene.armItem(*o);
  };
  return step(std::move(s));
}

ViewBuilder& ViewBuilder::prop(Prop p) {
  // A new object needs at least the two frames a tap uses: rest 1 gives 2 frames, rest 5 gives 5.
  ensure(p.name, "prop", std::max(p.rest, 2));
  // Both defaults are built from `p`, so they must be filled in before it is moved into the shared
  // Prop.
  if (p.effect.empty()) p.effect = {p.posed ? pose(p.name, 2) : play(p.name, 2)};
  if (p.redraw.empty()) p.redraw = {poseIf(p.name, {p.flag}, p.rest)};
  auto prop = std::make_shared<const Prop>(std::move(p));
  Step s{"prop " + prop->name, {}, {{prop->name}}, {prop->flag}};
  for (auto& n : prop->needs) s.fields.push_back(n.field);
  s.inner = prop->effect;
  s.run = [prop](StepContext& ctx) {
    DisplayObject* o = ctx.scene.object(prop->name);
    if (!o) return;
    ctx.scene.onTap(*o, prop->name + "fun", [prop](DisplayObject& tapped) {
      SceneClip* scene = SceneClip::of(tapped);
      // The flag and the needs are read at each tap, so needs met after the view was set up count
      // at once.
      if (!scene || scene->get(prop->flag) != 0 || !scene->holds(prop->needs)) return;
      StepContext c{*scene, *scene, nullptr, &tapped};
      SceneClip::runSteps(prop->effect, c);
      // Set after the effect, whose steps therefore still see the flag as it was before the tap.
      scene->put(prop->flag, 1);
    });
  };
  step(std::move(s));
  // The redraw steps follow the tap step in the view's set-up.
  return steps(prop->redraw);
}

// The flag is set by a set-up step of the view, with no tap needed, and is also listed in the
// view's seenFlags.
ViewBuilder& ViewBuilder::clue(std::string seenFlag) {
  view_.seenFlags.push_back(seenFlag);
  Step s = set(seenFlag);
  s.text = "clue view: " + s.text;
  return step(std::move(s));
}

ViewBuilder& ViewBuilder::button(std::string name, std::string to, bool click, Needs shownWhen) {
  ensure(name, "button", 1);
  Step s{"button " + name + " to " + to, {}, {{name}}};
  s.views = {to};
  for (auto& n : shownWhen) s.fields.push_back(n.field);
  s.run = [name, to, click, shownWhen](StepContext& ctx) {
    DisplayObject* o = ctx.scene.object(name);
    if (!o) return;
    // Visibility follows the needs as they are when the step runs; the tap handler is attached
    // either way.
    o->visible = ctx.scene.holds(shownWhen);
    ctx.scene.onTap(
        *o, name + "fun",
        [to, click](DisplayObject& tapped) {
          SceneClip* scene = SceneClip::of(tapped);
          if (!scene) return;
          if (click) scene->clickSound();
          scene->go(to);
        },
        [to](const SceneClip&) { return to; });
  };
  return step(std::move(s));
}

// ---------------------------------------------------------------------------------------------
// Level

LevelBuilder::LevelBuilder(int number) { level_.number = number; }

LevelBuilder::LevelBuilder(LevelBuilder&& other) noexcept
    : level_(std::move(other.level_)),
      views_(std::move(other.views_)),
      builders_(std::move(other.builders_)),
      viewIndex_(std::move(other.viewIndex_)),
      clickSet_(other.clickSet_),
      built_(other.built_),
      mainFlagsSet_(other.mainFlagsSet_) {
  // Moving a deque leaves its elements in place, so each builder's view reference still holds and
  // only its level pointer needs changing.
  for (ViewBuilder& b : builders_) b.level_ = this;
}

LevelBuilder& LevelBuilder::scene(std::string className, std::string instanceName) {
  level_.sceneClass = std::move(className);
  level_.sceneName = std::move(instanceName);
  return *this;
}

// With 4 main views, img1 to img4 sit at frames 5, 10, 15 and 20, and close-up 5 at 5 + 16 + 4 =
// 25. Close-up numbers should go on after the main views: a repeated number has the same label and
// replaces that view.
LevelBuilder& LevelBuilder::standardViews(int mainViews, const std::vector<int>& closeUps) {
  for (int k = 1; k <= mainViews; ++k) addView("img" + std::to_string(k), 5 * k, true);
  for (int k : closeUps) addView("img" + std::to_string(k), k + 4 * mainViews + 4, false);
  return *this;
}

LevelBuilder& LevelBuilder::addView(std::string label, int frame, bool main) {
  ViewDef v;
  v.label = label;
  v.frame = frame;
  v.main = main;
  // Declaring a view again starts it afresh.
  auto [it, fresh] = viewIndex_.try_emplace(std::move(label), views_.size());
  if (!fresh) {
    // Assigned in place, so the ViewBuilder already handed out writes to the new definition.
    views_[it->second] = std::move(v);
    return *this;
  }
  // A deque keeps references to its elements valid as it grows at the end, which the ViewBuilders
  // rely on. Both deques grow together, so one index serves both.
  views_.push_back(std::move(v));
  builders_.emplace_back(*this, views_.back());
  return *this;
}

// Frame 0 marks a view as undeclared. Declaring it later with addView() drops what was collected,
// so declare first. The returned reference is good until build().
ViewBuilder& LevelBuilder::view(const std::string& label) {
  auto it = viewIndex_.find(label);
  if (it != viewIndex_.end()) return builders_[it->second];
  // An undeclared view still collects what is said of it; the check reports it by name.
  addView(label, 0, false);
  return builders_.back();
}

LevelBuilder& LevelBuilder::startView(std::string label) {
  level_.startView = std::move(label);
  return *this;
}

LevelBuilder& LevelBuilder::flags(int stateFlags, int takenFlags) {
  level_.stateFlags = family("hit", 1, stateFlags);
  level_.takenFlags = family("itmtaken", 1, takenFlags);
  return *this;
}

LevelBuilder& LevelBuilder::mainViewFlags(std::vector<std::string> names) {
  level_.mainFlags = std::move(names);
  // Tells an empty list given on purpose from no call at all; build() supplies hit1.. only in the
  // second case.
  mainFlagsSet_ = true;
  return *this;
}

LevelBuilder& LevelBuilder::closeButton(std::string name) {
  level_.closeButton = std::move(name);
  return *this;
}

// Adds to the earlier names, while flags() replaces its lists.
LevelBuilder& LevelBuilder::fields(std::vector<std::string> names) {
  level_.otherFields.insert(level_.otherFields.end(), names.begin(), names.end());
  return *this;
}

LevelBuilder& LevelBuilder::slots(int count, std::string prefix, std::string holder) {
  level_.slotCount = count;
  level_.slotPrefix = std::move(prefix);
  level_.slotHolder = std::move(holder);
  return *this;
}

LevelBuilder& LevelBuilder::counters(int count) {
  level_.counters = count;
  return *this;
}

LevelBuilder& LevelBuilder::sounds(SoundSet set) {
  level_.sounds = set;
  return *this;
}

LevelBuilder& LevelBuilder::clickOn(std::vector<std::string> buttons) {
  level_.clickButtons = std::move(buttons);
  clickSet_ = true;
  return *this;
}

LevelBuilder& LevelBuilder::nav(std::string view, std::vector<std::pair<std::string, std::string>> moves) {
  // Gathers each button once, in the order first named, before `moves` is moved away; build() uses
  // this list for the default click buttons.
  for (auto& [button, target] : moves)
    if (std::find(level_.navButtons.begin(), level_.navButtons.end(), button) == level_.navButtons.end())
      level_.navButtons.push_back(button);
  level_.nav.push_back({std::move(view), std::move(moves)});
  return *this;
}

LevelBuilder& LevelBuilder::inspect(std::string slot, std::string view) {
  level_.inspect.emplace_back(std::move(slot), std::move(view));
  return *this;
}

LevelBuilder& LevelBuilder::item(ItemDef def) {
  level_.items.push_back(std::move(def));
  return *this;
}

LevelBuilder& LevelBuilder::drop(DropTest test) {
  // Entries are numbered from 1 by position: after two drops or groups, the next is "3".
  if (test.entry.empty()) test.entry = std::to_string(level_.drops.size() + 1);
  level_.drops.push_back({{std::move(test)}});
  return *this;
}

LevelBuilder& LevelBuilder::group(std::vector<DropTest> tests) {
  // Tests of a group share its number and add a letter: "3a", "3b" and so on, stopping at 'z'.
  std::string base = std::to_string(level_.drops.size() + 1);
  for (std::size_t i = 0; i < tests.size(); ++i)
    if (tests[i].entry.empty()) tests[i].entry = base + static_cast<char>('a' + std::min<std::size_t>(i, 25));
  level_.drops.push_back({std::move(tests)});
  return *this;
}

LevelBuilder& LevelBuilder::setUp(Step s) {
  level_.setUp.push_back(std::move(s));
  return *this;
}

LevelBuilder& LevelBuilder::persistent(Obj o) {
  level_.persistent.push_back(std::move(o));
  return *this;
}

LevelBuilder& LevelBuilder::timelinePicture(Obj o) {
  level_.timelinePictures.push_back(std::move(o));
  return *this;
}

LevelBuilder& LevelBuilder::slotDrawing(std::string slot, Obj drawing) {
  level_.slotDrawings[std::move(slot)] = std::move(drawing);
  return *this;
}

Level LevelBuilder::build() {
  if (built_) throw std::logic_error("a LevelBuilder builds its level once");
  built_ = true;
  // The builders refer to the views, so they go first; every ViewBuilder reference handed out ends
  // here.
  builders_.clear();
  viewIndex_.clear();
  Level out = std::move(level_);
  out.views.clear();
  out.views.reserve(views_.size());
  for (ViewDef& v : views_) out.views.push_back(std::move(v));
  views_.clear();
  // By frame; views of one frame (the undeclared ones, at 0) by label.
  std::sort(out.views.begin(), out.views.end(), [](const ViewDef& a, const ViewDef& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.label < b.label;
  });
  out.mainViews = static_cast<int>(std::count_if(out.views.begin(), out.views.end(), [](auto& v) { return v.main; }));
  if (!mainFlagsSet_) out.mainFlags = family("hit", 1, out.mainViews);
  bool hasClick = out.sounds == SoundSet::Full || out.sounds == SoundSet::EffectsOnly;
  // Without clickOn(), the buttons follow the sound set: all movement buttons plus the close
  // button, or none when the set has no click.
  if (!clickSet_) {
    out.clickButtons.clear();
    if (hasClick) {
      out.clickButtons = out.navButtons;
      if (!out.closeButton.empty()) out.clickButtons.push_back(out.closeButton);
    }
  }
  // Done here because the slot prefix may be set after the item. An item whose name ends in 3 gets
  // slot and taken flag number 3; names given explicitly stay.
  for (auto& item : out.items) {
    int k = trailingNumber(item.name);
    if (item.slot.empty() && k > 0) item.slot = numbered(out.slotPrefix, k);
    if (item.taken.empty() && k > 0) item.taken = numbered("itmtaken", k);
  }
  // These passes run last, on a level whose views are sorted and whose defaults are filled in.
  nameSharedLocks(out);
  nameWrittenCodes(out);
  addClueTexts(out);
  return out;
}

}  // namespace lb::scene
