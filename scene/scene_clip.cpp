#include "scene/scene_clip.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/player.h"
#include "scene/compile.h"
#include "scene/navigation.h"
#include "scene/sound_service.h"
#include "scene/timeline.h"

namespace lb::scene {

namespace {

const char* const kClickSound = "snd1";
const char* const kPickupSound = "snd2";
const char* const kMusic = "bg";
constexpr int kMusicLoops = 10000;

bool hasEffects(SoundSet s) { return s == SoundSet::Full || s == SoundSet::EffectsOnly; }
bool hasMusic(SoundSet s) { return s == SoundSet::Full || s == SoundSet::LoopOnly; }

std::string integerText(double v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace

SceneClip::SceneClip(std::shared_ptr<const CompiledLevel> level) : level_(std::move(level)), hints_(*level_) {
  deferGotos = true;
}

SceneClip* SceneClip::of(DisplayObject& o) {
  for (DisplayObject* p = &o; p; p = p->parent())
    if (auto* s = dynamic_cast<SceneClip*>(p)) return s;
  return nullptr;
}

const Level& SceneClip::content() const { return level_->content; }

LevelTimeline* SceneClip::timeline() const { return dynamic_cast<LevelTimeline*>(parent()); }

std::weak_ptr<SceneClip> SceneClip::self() { return std::static_pointer_cast<SceneClip>(shared_from_this()); }

FrameScript SceneClip::setUpScript() {
  return [](Clip& c) {
    if (auto* s = dynamic_cast<SceneClip*>(&c)) s->setUp();
  };
}

FrameScript SceneClip::viewScript(std::size_t viewIndex) {
  return [viewIndex](Clip& c) {
    if (auto* s = dynamic_cast<SceneClip*>(&c)) s->enterView(viewIndex);
  };
}

void SceneClip::runSteps(const Steps& steps, StepContext& ctx) {
  for (const Step& s : steps) {
    if (ctx.self.destroyed() || ctx.scene.destroyed()) return;
    if (s.run) s.run(ctx);
  }
}

// ---------------------------------------------------------------------------------------------
// Set-up and views

void SceneClip::setUp() {
  const Level& L = content();
  // The start view's set-up runs once this whole set-up has returned: it sees every flag at 0.
  go(L.startView);
  setUpSounds();
  for (const std::string& b : L.navButtons)
    if (DisplayObject* o = child(b)) onTap(*o, b + "fun", [this, b](DisplayObject&) { moveBy(b); });
  if (DisplayObject* close = L.closeButton.empty() ? nullptr : child(L.closeButton))
    onTap(*close, L.closeButton + "fun", [this](DisplayObject&) { closeUp(); });
  for (const auto* family : {&L.takenFlags, &L.stateFlags, &L.otherFields})
    for (const std::string& f : *family) set(f, 0);
  for (int i = 0; i < L.counters; ++i) {
    set(counterField(i), 0);
    if (auto* t = dynamic_cast<TextField*>(child(counterText(i)))) {
      t->text = "0";
      t->visible = false;
    }
  }
  setUpSlots();
  for (const auto& [slotName, inspectView] : L.inspect)
    if (Clip* s = slot(slotName)) onTap(*s, slotName + "fun", [this, v = inspectView](DisplayObject&) { go(v); });
  std::weak_ptr<SceneClip> w = self();
  // A release over something drawn over the level (the host's controls) never reaches the slot:
  // the stage, where every release ends up, ends the drag (with input locked meanwhile, with no
  // drop test: no drop may act while a clip holds the lock).
  Player::current().stage().on(EventType::Release, dragEndKey(), [w](Event&) {
    auto s = w.lock();
    if (!s || s->destroyed() || !s->dragging_) return;
    auto d = std::dynamic_pointer_cast<Clip>(s->dragged_.lock());
    if (d && s->inputOn()) return s->mless(*d);
    s->sendDragHome(d.get());
  });
  on(EventType::EnterFrame, "dragwatch", [w](Event&) {
    // A release that reached no slot still ends the drag: over a shell control drawn over the
    // level it counts as a release; with input locked meanwhile the slot just goes home, since no
    // drop may act while a clip holds the lock.
    auto s = w.lock();
    if (!s || !s->dragging_ || Player::current().pointerDown()) return;
    auto d = std::dynamic_pointer_cast<Clip>(s->dragged_.lock());
    if (d && s->inputOn()) return s->mless(*d);
    s->sendDragHome(d.get());
  });
  // What the placeholder art tells of drop spots, tiles, lock pieces and where taps lead follows
  // the state, tick by tick.
  on(EventType::EnterFrame, "hints", [w](Event&) {
    if (auto s = w.lock()) s->refreshHints();
  });
  StepContext ctx{*this, *this};
  runSteps(L.setUp, ctx);
}

std::string SceneClip::dragEndKey() const {
  return "scene.dragend." + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void SceneClip::onDestroy() {
  if (Player::exists()) Player::current().stage().off(EventType::Release, dragEndKey());
}

void SceneClip::enterView(std::size_t index) {
  stop();
  const ViewInfo& v = level_->views[index];
  const Level& L = content();
  bool main = v.def->main;
  for (const std::string& b : L.navButtons) {
    DisplayObject* o = child(b);
    if (!o) continue;
    o->visible =
        main && v.nav && std::any_of(v.nav->moves.begin(), v.nav->moves.end(), [&](auto& m) { return m.first == b; });
  }
  if (DisplayObject* close = L.closeButton.empty() ? nullptr : child(L.closeButton))
    close->visible = showsCloseButton(L, *v.def);
  for (const auto& [field, value] : entryFlags(*level_, v)) set(field, value);
  StepContext ctx{*this, *this};
  inViewSetUp_ = true;
  setUpLockers_.clear();
  runSteps(v.def->enter, ctx);
  inViewSetUp_ = false;
  // A clip the set-up started still plays towards the frame that unlocks: its lock holds, also
  // when a later redraw posed another clip on a rest frame that unlocks.
  bool held = std::any_of(setUpLockers_.begin(), setUpLockers_.end(), [](const auto& w) {
    auto o = w.lock();
    Clip* c = o ? o->asClip() : nullptr;
    return c && !c->destroyed() && c->isPlaying();
  });
  setUpLockers_.clear();
  if (held) lockInput();
  refreshHints();
}

void SceneClip::go(const std::string& label) { gotoAndStop(label); }

void SceneClip::refreshHints() {
  if (destroyed()) return;
  hints_.refresh(*this);
  pieces_.refresh(*this);
  leads_.refresh(*this);
}

std::string SceneClip::text(const std::string& field) const {
  auto it = texts_.find(field);
  return it == texts_.end() ? std::string() : it->second;
}

bool SceneClip::holds(const Needs& needs) const {
  return std::all_of(needs.begin(), needs.end(), [&](const Need& n) { return num(n.field) == n.value; });
}

void SceneClip::lockInput(Clip* by) {
  if (inViewSetUp_ && by && by != this) setUpLockers_.push_back(by->weak());
  mouseEnabled = false;
  mouseChildren = false;
}

void SceneClip::unlockInput() {
  mouseEnabled = true;
  mouseChildren = true;
}

// ---------------------------------------------------------------------------------------------
// Navigation

void SceneClip::moveBy(const std::string& button) {
  if (clicksOn(button)) clickSound();
  // One move per tap: the target is looked up once, for the view the tap happened on.
  const ViewInfo* v = level_->view(view());
  if (!v || !v->nav) return;
  for (const auto& [b, target] : v->nav->moves)
    if (b == button) return go(target);
}

void SceneClip::closeUp() {
  const Level& L = content();
  if (clicksOn(L.closeButton)) clickSound();
  std::string to = closeTarget(L, view(), rememberedView(*level_, [this](const std::string& f) { return get(f); }));
  if (!to.empty()) go(to);
}

// ---------------------------------------------------------------------------------------------
// Objects and handlers

Clip* SceneClip::clipAt(const std::string& path) const {
  DisplayObject* o = find(path);
  return o ? o->asClip() : nullptr;
}

Clip* SceneClip::slot(const std::string& name) const {
  const std::string& holder = content().slotHolder;
  return clipAt(holder.empty() ? name : holder + "." + name);
}

void SceneClip::showSlot(const std::string& name) {
  if (Clip* s = slot(name)) s->visible = true;
}

void SceneClip::hideSlot(const std::string& name) {
  if (Clip* s = slot(name)) s->visible = false;
}

Clip* SceneClip::draggedSlot() const {
  auto d = dragged_.lock();
  return d && !d->destroyed() ? d->asClip() : nullptr;
}

void SceneClip::onTap(DisplayObject& obj, const std::string& key, std::function<void(DisplayObject&)> fn,
                      LeadsTo leads) {
  obj.buttonMode = true;
  if (leads) leads_.note(obj, key, std::move(leads));
  std::weak_ptr<SceneClip> w = self();
  obj.on(EventType::Tap, key, [w, fn = std::move(fn)](Event& e) {
    auto s = w.lock();
    if (!s || s->destroyed() || !s->inputOn() || !e.currentTarget) return;
    fn(*e.currentTarget);
    // A tap may arm, solve or step a lock, or open a place: the marks show it before the next tick.
    s->refreshHints();
  });
}

void SceneClip::onPieceTap(DisplayObject& piece, const std::string& key, PieceHints::Movable movable,
                           std::function<void(DisplayObject&)> fn, std::string steps) {
  pieces_.add(piece, std::move(movable), std::move(steps));
  onTap(piece, key, std::move(fn));
}

void SceneClip::onPress(DisplayObject& obj, const std::string& key, std::function<void(DisplayObject&)> fn) {
  obj.buttonMode = true;
  std::weak_ptr<SceneClip> w = self();
  obj.on(EventType::Press, key, [w, fn = std::move(fn)](Event& e) {
    auto s = w.lock();
    if (!s || s->destroyed() || !s->inputOn() || !e.currentTarget) return;
    fn(*e.currentTarget);
    s->refreshHints();
  });
}

// ---------------------------------------------------------------------------------------------
// Items

const ItemDef& SceneClip::itemDef(const std::string& name) const {
  if (const ItemDef* d = level_->item(name)) return *d;
  static const ItemDef none;
  return none;
}

void SceneClip::armItem(DisplayObject& item, bool sound) {
  const ItemDef& d = itemDef(item.name);
  item.buttonMode = true;
  if (get(d.taken) == 0)
    onTap(item, item.name + "fun", [this, sound](DisplayObject& tapped) { pickUp(tapped, sound); });
  else
    item.visible = false;
}

void SceneClip::pickUp(DisplayObject& item, bool sound) {
  const ItemDef& d = itemDef(item.name);
  if (!holds(d.needs)) return;  // guarded: the item stays, armed, until its needs hold
  item.off(EventType::Tap, item.name + "fun");
  item.visible = false;
  showSlot(d.slot);
  // A slot several items fill in turn names the one it holds now; a stack's slot keeps the
  // stack's name, and a drawing's slot, which gathers them, the name of all its parts.
  if (Clip* s = slot(d.slot); s && d.counter < 0 && !content().slotDrawings.count(d.slot)) s->caption = item.name;
  if (d.counter >= 0) countUp(d.counter);
  for (const std::string& h : d.hides) hideSlot(h);
  set(d.taken, 1);
  if (sound) pickupSound();
  StepContext ctx{*this, *this, nullptr, &item};
  runSteps(d.extra, ctx);
}

// ---------------------------------------------------------------------------------------------
// Counters

void SceneClip::countUp(int counter) {
  set(counterField(counter), get(counterField(counter)) + 1);
  if (auto* t = dynamic_cast<TextField*>(child(counterText(counter)))) {
    t->visible = true;
    t->text = integerText(get(counterField(counter)));
  }
}

void SceneClip::countDown(int counter) {
  set(counterField(counter), get(counterField(counter)) - 1);
  if (auto* t = dynamic_cast<TextField*>(child(counterText(counter)))) {
    t->text = integerText(get(counterField(counter)));
    if (get(counterField(counter)) == 0) t->visible = false;
  }
}

void SceneClip::hideCounter(int counter) {
  if (DisplayObject* t = child(counterText(counter))) t->visible = false;
}

// ---------------------------------------------------------------------------------------------
// Slots and the release handler

void SceneClip::setUpSlots() {
  const Level& L = content();
  std::weak_ptr<SceneClip> w = self();
  for (int k = 1; k <= L.slotCount; ++k) {
    Clip* s = slot(numbered(L.slotPrefix, k));
    if (!s) continue;
    s->visible = false;
    s->buttonMode = true;
    s->on(EventType::Press, "mpress", [w](Event& e) {
      auto scene = w.lock();
      Clip* pressed = e.currentTarget ? e.currentTarget->asClip() : nullptr;
      if (scene && pressed && scene->inputOn()) scene->mpress(*pressed);
    });
    s->on(EventType::Release, "mless", [w](Event& e) {
      auto scene = w.lock();
      Clip* released = e.currentTarget ? e.currentTarget->asClip() : nullptr;
      if (scene && released) scene->mless(*released);
    });
    s->set("inix", s->x);
    s->set("iniy", s->y);
  }
}

void SceneClip::mpress(Clip& slot) {
  dragged_ = slot.weak();
  dragging_ = true;
  // Drawn over everything while dragged, so that the release lands on it (and counts as a tap
  // on it), whatever it is let go over.
  if (DisplayObject* parent = slot.parent()) {
    parent->addChild(slot.shared_from_this());
    // A panel of slots is raised with it, over the close-up overlays drawn after it.
    if (parent != this && parent->parent() == this) addChild(parent->shared_from_this());
  }
  // Except the pause cover, which stays over everything (hidden meanwhile, it takes no release).
  if (DisplayObject* cover = child("pausemc")) addChild(cover->shared_from_this());
  Player::current().startDrag(slot);
}

void SceneClip::mless(Clip& released) {
  // The release ends the drag of the slot pressed, whichever slot the release landed on.
  Clip* s = dragging_ ? draggedSlot() : nullptr;
  if (!s) s = &released;
  dragging_ = false;
  dragged_ = s->weak();
  Player::current().stopDrag();
  releaseSlot(*s);
}

void SceneClip::sendDragHome(Clip* slot) {
  dragging_ = false;
  Player::current().stopDrag();
  if (slot) {
    slot->x = slot->num("inix");
    slot->y = slot->num("iniy");
  }
}

void SceneClip::releaseSlot(Clip& slot) {
  auto keep = slot.shared_from_this();
  runDropTests(slot);
  refreshHints();
  slot.x = slot.num("inix");
  slot.y = slot.num("iniy");
}

const DropTest* SceneClip::takenTest(const DropGroup& group, const std::string& slot,
                                     const std::function<bool(DisplayObject&)>& overlaps) const {
  for (const DropTest& test : group.tests) {
    if (std::find(test.slots.begin(), test.slots.end(), slot) == test.slots.end()) continue;
    DisplayObject* target = find(test.target);
    if (!target || !overlaps(*target)) continue;
    if (holds(test.condition)) return &test;  // unmet, the condition sends the group to its next test
  }
  return nullptr;
}

void SceneClip::runDropTests(Clip& slot) {
  const ViewInfo* v = level_->view(view());
  if (!v) return;
  for (const DropGroup* group : v->drops) {
    const DropTest* test = takenTest(*group, slot.name, [&](DisplayObject& target) { return slot.hitTestObject(target); });
    if (test && holds(test->inside)) {
      StepContext ctx{*this, *this, &slot};
      runSteps(test->effect, ctx);
    }
    if (destroyed()) return;
  }
}

// ---------------------------------------------------------------------------------------------
// Sounds, mute and pause

bool SceneClip::clicksOn(const std::string& button) const {
  const auto& b = content().clickButtons;
  return hasEffects(content().sounds) && std::find(b.begin(), b.end(), button) != b.end();
}

void SceneClip::clickSound() {
  if (!hasEffects(content().sounds)) return;
  if (Sound* s = soundService()) bgChannel_ = s->play(kClickSound, 1, weak());
}

void SceneClip::pickupSound() {
  if (!hasEffects(content().sounds)) return;
  if (Sound* s = soundService()) bgChannel1_ = s->play(kPickupSound, 1, weak());
}

void SceneClip::startMusic() {
  if (Sound* s = soundService()) bgChannell_ = s->play(kMusic, kMusicLoops, weak());
}

void SceneClip::setUpSounds() {
  if (!hasMusic(content().sounds)) return;
  set("soundStatus", 1);
  setBool("pauseStatus", false);
  startMusic();
  if (Clip* mute = clipAt("mute")) {
    onTap(*mute, "muteFun", [this](DisplayObject& m) {
      Clip* sw = m.asClip();
      if (get("soundStatus") == 1) {
        if (Sound* s = soundService()) s->stop(bgChannell_);
        set("soundStatus", 0);
        if (sw) sw->gotoAndStop(2);
      } else {
        startMusic();
        set("soundStatus", 1);
        if (sw) sw->gotoAndStop(1);
      }
    });
  }
  DisplayObject* cover = child("pausemc");
  DisplayObject* button = child("pausebtn");
  if (cover) cover->visible = false;
  if (button)
    onPress(*button, "pausebtn_fun", [this](DisplayObject&) {
      setBool("pauseStatus", true);
      if (Sound* s = soundService()) s->stopAll();
      if (DisplayObject* c = child("pausemc")) c->visible = true;
      if (DisplayObject* b = child("pausebtn")) b->visible = false;
    });
  if (cover)
    onPress(*cover, "pause_fun", [this](DisplayObject&) {
      setBool("pauseStatus", false);
      if (DisplayObject* c = child("pausemc")) c->visible = false;
      if (DisplayObject* b = child("pausebtn")) b->visible = true;
      if (get("soundStatus") == 1) startMusic();
    });
}

// ---------------------------------------------------------------------------------------------
// The level-to-shell protocol

void SceneClip::payCoins() {
  if (LevelTimeline* t = timeline()) t->payCoins();
}

void SceneClip::finishLevel(bool stopSounds) {
  if (LevelTimeline* t = timeline()) t->gotoAndStop("gover");
  if (stopSounds)
    if (Sound* s = soundService()) s->stopAll();
}

}  // namespace lb::scene
