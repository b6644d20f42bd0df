/*
 * Drives the stage from a frame counter: tick() raises it, then passes input, timers, tweens,
 * clips and EnterFrame watchers through the same enter()/leave() bracket. The outermost leave()
 * drains the go-to and deferred queues, so the work a callback leaves behind is done before the
 * next one starts. Callbacks can change the very lists they are run from, so the loops walk copies
 * or look entries up again by id. Objects are held by weak reference and checked again just before
 * use.
 */
#include "platform/core/player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lb {

namespace {

Player* g_current = nullptr;

// True only for a reference that never had an object. An expired one still has its control block
// and compares as different, whereas expired() would not tell "no owner" from "owner gone".
bool isEmpty(const WeakObject& w) {
  WeakObject none;
  return !w.owner_before(none) && !none.owner_before(w);
}

// An object can be destroyed while someone still holds a strong reference, so lock() alone is not
// enough.
bool alive(const WeakObject& w) {
  auto o = w.lock();
  return o && !o->destroyed();
}

}  // namespace

Player::Player(PlayerConfig config)
    : config_(config), stage_(std::make_shared<DisplayObject>()), random_(config.seed) {
  stage_->name = "stage";
  stage_->mouseEnabled = false;
  // Players nest like a stack: each one puts back its predecessor, so they must be destroyed in
  // reverse order of construction.
  previous_ = g_current;
  g_current = this;
}

Player::~Player() {
  // Done while this player is still the current one, for any teardown code that asks for
  // current().
  stage_->destroyTree();
  g_current = previous_;
}

Player& Player::current() {
  if (!g_current) throw std::logic_error("no player");
  return *g_current;
}

bool Player::exists() { return g_current != nullptr; }

// Derived from the frame count alone, so time stands still within a tick: at 24 fps, frame 12 is
// 500 ms however long the callbacks took.
double Player::nowMs() const { return static_cast<double>(frames_) * 1000.0 / config_.fps; }

// ---------------------------------------------------------------------------------------------
// Callback bracketing and draining

void Player::enter() { ++depth_; }

void Player::leave() {
  // Nested brackets leave the queues to the outermost one, and a callback run by drain() leaves
  // them to the loop already going.
  if (--depth_ == 0 && !draining_) drain();
}

void Player::run(const std::function<void()>& fn) {
  enter();
  fn();
  leave();
}

// Takes one entry per pass and starts again from the go-tos, so a go-to asked for by a deferred
// call runs before the next deferred call. Entries are popped before they run because the callback
// may push to the same queue. Raising depth_ keeps inCallback() true meanwhile.
void Player::drain() {
  draining_ = true;
  for (;;) {
    if (!gotoQueue_.empty()) {
      auto w = gotoQueue_.front();
      gotoQueue_.pop_front();
      if (auto o = w.lock(); o && !o->destroyed()) {
        ++depth_;
        // The cast holds because queueGoto() is the only writer of this queue and takes a Clip.
        static_cast<Clip*>(o.get())->applyPendingGoto();
        --depth_;
      }
      continue;
    }
    if (!deferred_.empty()) {
      Deferred d = std::move(deferred_.front());
      deferred_.pop_front();
      if (d.ownerless || alive(d.owner)) {
        ++depth_;
        d.fn();
        --depth_;
      }
      continue;
    }
    break;
  }
  draining_ = false;
}

void Player::queueGoto(Clip& clip) { gotoQueue_.push_back(clip.weak_from_this()); }

void Player::registerPlaying(Clip& clip) {
  // listed_ keeps a clip from being entered twice, which would advance it two frames per tick;
  // advanceClips() clears it when the clip leaves the list.
  if (clip.listed_) return;
  clip.listed_ = true;
  playing_.push_back(clip.weak_from_this());
}

void Player::watchEnterFrame(WeakObject obj) { enterFrameWatch_.push_back(std::move(obj)); }

// ---------------------------------------------------------------------------------------------
// Scheduling

void Player::defer(WeakObject owner, std::function<void()> fn) {
  // Read before the move below empties owner.
  bool ownerless = isEmpty(owner);
  // Outside any callback the call waits for the next turn of the loop, never runs inside defer().
  deferred_.push_back({std::move(owner), std::move(fn), ownerless});
}

TimerId Player::setTimeout(WeakObject owner, double ms, std::function<void()> fn) {
  TimerId id = nextId_++;
  bool ownerless = isEmpty(owner);
  // A negative delay counts as zero. The stored frame number keeps even a zero delay from firing
  // in the tick that armed it. At 24 fps, 100 ms armed at frame 0 fires at frame 3 (125 ms), since
  // frame 2 is only 83.3 ms.
  timers_.push_back({id, std::move(owner), nowMs() + std::max(0.0, ms), 0, frames_, std::move(fn), ownerless});
  return id;
}

TimerId Player::setInterval(WeakObject owner, double ms, std::function<void()> fn) {
  TimerId id = nextId_++;
  // At least 1 ms, because an interval of 0 marks a one-shot timer.
  double interval = std::max(ms, 1.0);
  bool ownerless = isEmpty(owner);
  timers_.push_back({id, std::move(owner), nowMs() + interval, interval, frames_, std::move(fn), ownerless});
  return id;
}

void Player::cancelTimer(TimerId id) {
  std::erase_if(timers_, [&](const Timer& t) { return t.id == id; });
}

TimerId Player::tween(WeakObject owner, double from, double to, double seconds, Ease e,
                      std::function<void(double)> apply, std::function<void()> done) {
  // Ids come from the counter that timers use too, so a tween and a timer never share one.
  TimerId id = nextId_++;
  // Length in whole frames: 0.5 s at 24 fps is 12 steps. The minimum of one lets a tween of zero
  // seconds still apply its end value and call done. Unlike a timer, a tween needs an owner: an
  // empty one counts as dead and the tween is dropped at its first step.
  int frames = std::max(1, static_cast<int>(std::lround(seconds * config_.fps)));
  tweens_.push_back({id, std::move(owner), from, to, frames, 0, e, std::move(apply), std::move(done), frames_});
  return id;
}

namespace {
TimerId tweenProperty(Player& p, const ObjectPtr& obj, double DisplayObject::*prop, double to, double seconds,
                      Ease e, std::function<void()> done) {
  // The callback holds a weak reference, so a running tween does not keep its object alive. The
  // start value is read now, not at the first step, and obj must not be null.
  std::weak_ptr<DisplayObject> w = obj;
  return p.tween(
      w, (*obj).*prop, to, seconds, e,
      [w, prop](double v) {
        if (auto o = w.lock()) (*o).*prop = v;
      },
      std::move(done));
}
}  // namespace

TimerId Player::tweenX(const ObjectPtr& obj, double to, double s, Ease e, std::function<void()> done) {
  return tweenProperty(*this, obj, &DisplayObject::x, to, s, e, std::move(done));
}
TimerId Player::tweenY(const ObjectPtr& obj, double to, double s, Ease e, std::function<void()> done) {
  return tweenProperty(*this, obj, &DisplayObject::y, to, s, e, std::move(done));
}
TimerId Player::tweenAlpha(const ObjectPtr& obj, double to, double s, Ease e, std::function<void()> done) {
  return tweenProperty(*this, obj, &DisplayObject::alpha, to, s, e, std::move(done));
}

void Player::cancelTween(TimerId id) {
  // The entry goes with its done callback, which is then not called.
  std::erase_if(tweens_, [&](const Tween& t) { return t.id == id; });
}

bool Player::tweenRunning(TimerId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
}

void Player::purgeDead() {
  // Ownerless deferred calls and timers stay; the other lists have no such flag, so there an empty
  // owner counts as dead.
  std::erase_if(deferred_, [](const Deferred& d) { return !d.ownerless && !alive(d.owner); });
  std::erase_if(timers_, [](const Timer& t) { return !t.ownerless && !alive(t.owner); });
  std::erase_if(tweens_, [](const Tween& t) { return !alive(t.owner); });
  std::erase_if(noticeListeners_, [](const NoticeListener& l) { return !alive(l.owner); });
  std::erase_if(playing_, [](const WeakObject& w) { return !alive(w); });
  std::erase_if(enterFrameWatch_, [](const WeakObject& w) { return !alive(w); });
  std::erase_if(gotoQueue_, [](const WeakObject& w) { return !alive(w); });
  for (WeakObject* w : {&pressTarget_, &dragObj_, &focus_})
    if (!alive(*w)) w->reset();
}

// ---------------------------------------------------------------------------------------------
// The loop

void Player::tick() {
  // Raised first, so that timers and tweens armed before this tick have a smaller armedAt and may
  // run in it.
  ++frames_;
  if (!draining_ && depth_ == 0) drain();  // work queued from outside any callback
  pumpInput();
  runTimers();
  runTweens();
  advanceClips();
  // EnterFrame listeners (the shell watching its level's stage label).
  std::erase_if(enterFrameWatch_, [](const WeakObject& w) { return !alive(w); });
  // A copy, since a handler may register further watchers; those wait for the next tick.
  auto watchers = enterFrameWatch_;
  for (auto& w : watchers) {
    auto o = w.lock();
    if (!o || o->destroyed() || !o->hasAnyListener(EventType::EnterFrame)) continue;
    Event e{EventType::EnterFrame, o.get(), o.get(), pointer_};
    enter();
    o->handle(e);
    leave();
  }
  // With the defaults, 40 s at 24 fps is 960 frames without input. notify() sets idle_, so the
  // notice is not repeated until something raises Present.
  if (config_.idleSeconds > 0 && !idle_ &&
      static_cast<double>(frames_ - lastInputFrame_) >= config_.idleSeconds * config_.fps)
    notify(Notice::Idle);
}

void Player::runTimers() {
  std::vector<TimerId> due;
  double now = nowMs();
  // These pointers into timers_ are good only until the first callback runs, so the sorted order
  // is carried over as ids.
  std::vector<const Timer*> ready;
  for (auto& t : timers_)
    if (t.dueMs <= now && t.armedAt < frames_) ready.push_back(&t);
  // Stable, so timers due at the same moment run in the order they were armed.
  std::stable_sort(ready.begin(), ready.end(), [](const Timer* a, const Timer* b) { return a->dueMs < b->dueMs; });
  for (auto* t : ready) due.push_back(t->id);
  for (TimerId id : due) {
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == id; });
    if (it == timers_.end()) continue;  // cancelled by an earlier callback
    if (!it->ownerless && !alive(it->owner)) {
      timers_.erase(it);
      continue;
    }
    // Copied, because the callback may cancel this timer or add others, and either can invalidate
    // the iterator.
    std::function<void()> fn = it->fn;
    if (it->intervalMs > 0) {
      // Counting from the due time rather than from now keeps the average rate: at 24 fps, 100 ms
      // runs at frames 3, 5 and 8. An interval shorter than a frame would fall ever further
      // behind, so it restarts from now and runs once per tick.
      it->dueMs += it->intervalMs;
      if (it->dueMs <= now) it->dueMs = now + it->intervalMs;
    } else {
      timers_.erase(it);
    }
    enter();
    fn();
    leave();
  }
}

void Player::runTweens() {
  std::vector<TimerId> ids;
  for (auto& t : tweens_)
    if (t.armedAt < frames_) ids.push_back(t.id);
  for (TimerId id : ids) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
    if (it == tweens_.end()) continue;
    if (!alive(it->owner)) {
      tweens_.erase(it);
      continue;
    }
    ++it->step;
    double t = static_cast<double>(it->step) / it->frames;
    // Step 3 of 12 gives t = 0.25; from 0 to 100, an ease that returns t unchanged would apply 25.
    double value = it->from + (it->to - it->from) * ease(it->ease, std::min(1.0, t));
    bool finished = it->step >= it->frames;
    auto apply = it->apply;
    std::function<void()> done;
    // A finished tween leaves the list before its callbacks run, so tweenRunning() is already
    // false inside done.
    if (finished) {
      done = std::move(it->done);
      tweens_.erase(it);
    }
    // One bracket spans both calls, so work queued by apply is drained only after done has run.
    enter();
    if (apply) apply(value);
    if (done) done();
    leave();
  }
}

void Player::advanceClips() {
  // Clips started by a frame script during this pass wait for the next tick, while one stopped by
  // an earlier script is skipped by the isPlaying() check.
  auto snapshot = playing_;
  for (auto& w : snapshot) {
    auto o = w.lock();
    if (!o || o->destroyed()) continue;
    auto* c = static_cast<Clip*>(o.get());
    if (!c->isPlaying()) continue;
    enter();
    c->tickAdvance();
    leave();
  }
  std::erase_if(playing_, [](const WeakObject& w) {
    auto o = w.lock();
    if (!o || o->destroyed()) return true;
    auto* c = static_cast<Clip*>(o.get());
    if (c->isPlaying()) return false;
    // Without this, registerPlaying() would ignore the clip when it plays again.
    c->listed_ = false;
    return true;
  });
}

bool Player::busy() const { return !busyReason().empty(); }

// Gives the first cause found, or an empty string at rest. Intervals and looping clips are left
// out because they may go on forever, and a caller waiting for rest would never see it.
std::string Player::busyReason() const {
  if (!input_.empty()) return "input queued";
  if (!gotoQueue_.empty()) return "a go-to is waiting";
  if (!deferred_.empty()) return "a deferred call is pending";
  for (auto& t : timers_)
    if (t.intervalMs == 0 && (t.ownerless || alive(t.owner))) return "a timer is pending";
  for (auto& t : tweens_)
    if (alive(t.owner)) return "a tween is running";
  for (auto& w : playing_) {
    auto o = w.lock();
    if (!o || o->destroyed()) continue;
    auto* c = static_cast<Clip*>(o.get());
    if (c->isPlaying() && !c->looping())
      return "clip " + c->describe() + " is playing (frame " + std::to_string(c->currentFrame()) + ")";
  }
  return {};
}

// ---------------------------------------------------------------------------------------------
// Input

void Player::press(double x, double y) { input_.push_back({InputEvent::Press, {x, y}, {}}); }
void Player::move(double x, double y) { input_.push_back({InputEvent::Move, {x, y}, {}}); }
void Player::release(double x, double y) { input_.push_back({InputEvent::Release, {x, y}, {}}); }
void Player::typeText(const std::string& utf8) { input_.push_back({InputEvent::Text, pointer_, utf8}); }
void Player::backspace() { input_.push_back({InputEvent::Backspace, pointer_, {}}); }

void Player::pumpInput() {
  if (!draining_ && depth_ == 0) drain();
  while (!input_.empty()) {
    // Moved out first, since a handler may queue more input; that is handled in this same loop.
    InputEvent ev = std::move(input_.front());
    input_.pop_front();
    handleInput(ev);
  }
}

namespace {

// Topmost object under p inside `o` that takes pointer events, or nullptr.
DisplayObject* hitIn(DisplayObject& o, Point p) {
  // A hidden object hides its whole subtree from the pointer. The point is passed down unchanged,
  // so ownBounds() must be in stage co-ordinates.
  if (!o.visible || o.destroyed()) return nullptr;
  // With mouseChildren on, children can be hit even if the object itself is not mouseEnabled; with
  // both off, the whole subtree lets the pointer through.
  if (o.mouseChildren) {
    auto& kids = o.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (DisplayObject* hit = hitIn(**it, p)) return hit;
  } else if (o.mouseEnabled) {
    // The clip stands in for its children: any visible part of it under the point is a hit.
    std::function<bool(const DisplayObject&)> visibleUnder = [&](const DisplayObject& d) {
      if (!d.visible) return false;
      if (d.ownBounds().contains(p)) return true;
      for (auto& c : d.children())
        if (visibleUnder(*c)) return true;
      return false;
    };
    if (visibleUnder(o)) return &o;
    return nullptr;
  }
  if (o.mouseEnabled && o.ownBounds().contains(p)) return &o;
  return nullptr;
}

}  // namespace

DisplayObject* Player::hitTest(Point p) const { return hitIn(*stage_, p); }

TextField* Player::focusedText() const {
  auto f = focus_.lock();
  if (!f || f->destroyed()) return nullptr;
  return dynamic_cast<TextField*>(f.get());
}

void Player::dispatch(EventType type, DisplayObject* target, Point p) {
  if (!target) return;
  // The path to the root is fixed and held by strong references before any handler runs, so a
  // handler may detach or destroy objects on it. Destroyed ones are skipped, and the rest still
  // get the event.
  std::vector<ObjectPtr> chain;
  for (DisplayObject* o = target; o; o = o->parent()) {
    auto sp = o->weak_from_this().lock();
    if (sp) chain.push_back(sp);
  }
  Event e{type, target, nullptr, p};
  enter();
  for (auto& o : chain) {
    if (o->destroyed()) continue;
    e.currentTarget = o.get();
    o->handle(e);
    if (e.stopped) break;
  }
  leave();
}

void Player::handleInput(const InputEvent& ev) {
  switch (ev.kind) {
    case InputEvent::Press: {
      pointer_ = ev.p;
      down_ = true;
      lastInputFrame_ = frames_;
      // Comes before the hit test, so changes made by Present listeners count for this press.
      // Other input restarts the idle count but does not end idleness.
      if (idle_) notify(Notice::Present);
      DisplayObject* target = hitTest(ev.p);
      pressTarget_ = target ? target->weak_from_this() : WeakObject{};
      auto* tf = dynamic_cast<TextField*>(target);
      // A press anywhere but on an editable text field takes the focus away.
      focus_ = (tf && tf->editable) ? tf->weak_from_this() : WeakObject{};
      dispatch(EventType::Press, target, ev.p);
      break;
    }
    case InputEvent::Move: {
      pointer_ = ev.p;
      lastInputFrame_ = frames_;
      if (auto d = dragObj_.lock(); d && !d->destroyed()) {
        Point parentPos = d->parent() ? d->parent()->stagePosition() : Point{};
        // The offset is in stage co-ordinates, x in the parent's: pointer 150, offset -20 and
        // parent at 30 give x = 100. Moving before the hit test lets the event see the object in
        // its new place.
        d->x = ev.p.x + dragOffset_.x - parentPos.x;
        d->y = ev.p.y + dragOffset_.y - parentPos.y;
      }
      dispatch(EventType::Move, hitTest(ev.p), ev.p);
      break;
    }
    case InputEvent::Release: {
      pointer_ = ev.p;
      down_ = false;
      lastInputFrame_ = frames_;
      DisplayObject* target = hitTest(ev.p);
      // This strong reference keeps the object's memory valid through the Release handlers, so
      // target can still be passed on for the tap.
      auto pressed = pressTarget_.lock();
      pressTarget_.reset();
      WeakObject targetRef = target ? target->weak_from_this() : WeakObject{};
      dispatch(EventType::Release, target, ev.p);
      // A press and a release on the same object are a tap, even when it was dragged between.
      if (pressed && pressed.get() == target && alive(targetRef)) dispatch(EventType::Tap, target, ev.p);
      break;
    }
    case InputEvent::Text:
    case InputEvent::Backspace: {
      lastInputFrame_ = frames_;
      TextField* tf = focusedText();
      if (!tf || !tf->editable) break;
      if (ev.kind == InputEvent::Text) {
        for (char ch : ev.text) {
          // A maxChars of 0 or less means no limit.
          if (tf->maxChars > 0 && static_cast<int>(tf->text.size()) >= tf->maxChars) break;
          tf->text.push_back(ch);
        }
      } else if (!tf->text.empty()) {
        // Remove one UTF-8 character: continuation bytes are 10xxxxxx.
        while (!tf->text.empty() && (static_cast<unsigned char>(tf->text.back()) & 0xC0) == 0x80) tf->text.pop_back();
        // Removes the lead byte, or a plain ASCII character: for the bytes C3 A9 the loop takes A9
        // and this takes C3.
        if (!tf->text.empty()) tf->text.pop_back();
      }
      break;
    }
  }
}

void Player::startDrag(DisplayObject& obj) {
  dragObj_ = obj.weak_from_this();
  Point pos = obj.stagePosition();
  // Negative when the object's origin lies left of or above the pointer: origin 80 grabbed at 100
  // gives -20. The drag lasts until stopDrag(); a release does not end it.
  dragOffset_ = {pos.x - pointer_.x, pos.y - pointer_.y};
}

void Player::stopDrag() { dragObj_.reset(); }

DisplayObject* Player::dragged() const {
  auto d = dragObj_.lock();
  return d && !d->destroyed() ? d.get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Notices

void Player::onNotice(WeakObject owner, std::function<void(Notice)> fn) {
  noticeListeners_.push_back({std::move(owner), std::move(fn)});
}

void Player::notify(Notice n) {
  if (n == Notice::Idle) idle_ = true;
  if (n == Notice::Present) {
    idle_ = false;
    // Restarts the count for a Present raised from outside, or the next tick would report Idle
    // again at once.
    lastInputFrame_ = frames_;
  }
  auto listeners = noticeListeners_;
  for (auto& l : listeners) {
    if (!alive(l.owner)) continue;
    enter();
    l.fn(n);
    leave();
  }
  std::erase_if(noticeListeners_, [](const NoticeListener& l) { return !alive(l.owner); });
}

}  // namespace lb
