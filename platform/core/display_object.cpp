/*
 * Maintains the display tree and runs the event handlers attached to its objects. Attaching a
 * subtree under the stage sends Added down through it, while removal detaches an object first and
 * then destroys it with all it still holds. Handlers can change the tree or the listener lists
 * while these walks are under way, so the code works on snapshots or on lists moved out
 * beforehand. Positions are found by adding up offsets along the parent chain, so nothing has to
 * be updated when an ancestor moves.
 */
#include "platform/core/display_object.h"

#include <algorithm>

#include "platform/core/clip.h"
#include "platform/core/player.h"

namespace lb {

// Empty rectangles are skipped, otherwise a holder with no area of its own would stretch the
// result to its origin. Uniting 0,0,10,10 with 20,5,10,10 gives 0,0,30,15.
Rect Rect::united(const Rect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  double x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  double x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  // A child may outlive its parent through another shared_ptr, and must not keep a raw pointer to
  // freed memory.
  for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObject::insertChildAt(std::size_t index, std::shared_ptr<DisplayObject> child) {
  if (!child || child.get() == this) return;
  if (child->parent_) {
    // Re-parenting keeps the object alive: detach without destroying.
    auto& sib = child->parent_->children_;
    auto it = std::find(sib.begin(), sib.end(), child);
    if (it != sib.end()) sib.erase(it);
  }
  child->parent_ = this;
  // Clamped after the detach, since moving a child within the same parent shortens the list: with
  // three children, index 3 becomes 2.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
  // A subtree built off stage stays silent here and is told as a whole when its top is attached.
  if (onStage()) child->notifyAdded();
}

void DisplayObject::addChild(std::shared_ptr<DisplayObject> child) { insertChildAt(children_.size(), std::move(child)); }

// Ignores a pointer that is not a direct child. The object is marked destroyed even if someone
// else still owns it.
void DisplayObject::removeChild(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  auto keep = *it;  // destroy after erasing, so handlers that inspect the tree see it gone
  children_.erase(it);
  keep->parent_ = nullptr;
  keep->destroyTree();
}

void DisplayObject::removeAllChildren() {
  // Moved out first, so that code run by the destruction sees no children here and cannot disturb
  // the loop.
  auto old = std::move(children_);
  children_.clear();
  for (auto& c : old) {
    c->parent_ = nullptr;
    c->destroyTree();
  }
}

void DisplayObject::destroyTree() {
  if (destroyed_) return;
  // Set before onDestroy(), so that a nested call returns at once and on() takes no new handlers.
  // The children are still attached while onDestroy() runs.
  destroyed_ = true;
  onDestroy();
  listeners_.clear();
  auto old = std::move(children_);
  children_.clear();
  for (auto& c : old) {
    c->parent_ = nullptr;
    c->destroyTree();
  }
}

void DisplayObject::notifyAdded() {
  if (hasAnyListener(EventType::Added)) {
    Event e{EventType::Added, this, this, {}};
    handle(e);
  }
  // A handler may add or move children meanwhile; the parent test skips those that no longer
  // belong here.
  auto snapshot = children_;
  for (auto& c : snapshot)
    if (c->parent_ == this) c->notifyAdded();
}

// The stage itself is never returned for an object beneath it: the climb stops one step below.
DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  if (Player::exists()) {
    DisplayObject* stage = &Player::current().stage();
    while (o->parent_ && o->parent_ != stage) o = o->parent_;
    return o;
  }
  while (o->parent_) o = o->parent_;
  return o;
}

bool DisplayObject::onStage() const {
  if (!Player::exists()) return false;
  const DisplayObject* stage = &Player::current().stage();
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (o == stage) return true;
  return false;
}

DisplayObject* DisplayObject::child(std::string_view n) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if ((*it)->name == n) return it->get();
  return nullptr;
}

// An empty path gives this object. For door9.dol1 the first pass finds door9 among the children,
// and the second looks for dol1 inside it.
DisplayObject* DisplayObject::find(std::string_view path) const {
  const DisplayObject* o = this;
  while (o && !path.empty()) {
    auto dot = path.find('.');
    auto head = path.substr(0, dot);
    o = o->child(head);
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
  }
  return const_cast<DisplayObject*>(o);
}

Clip* DisplayObject::asClip() { return dynamic_cast<Clip*>(this); }

Point DisplayObject::stagePosition() const {
  Point p;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    p.x += o->x;
    p.y += o->y;
  }
  return p;
}

Rect DisplayObject::ownBounds() const {
  Point p = stagePosition();
  return {p.x, p.y, w, h};
}

Rect DisplayObject::bounds() const {
  Rect r = ownBounds();
  for (auto& c : children_) r = r.united(c->bounds());
  return r;
}

bool DisplayObject::shownOnScreen() const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible) return false;
  return !destroyed_;
}

void DisplayObject::on(EventType type, std::string key, Handler fn) {
  // The first handler under a key stays; a different function passed later with the same key is
  // dropped. Call off() first to replace it.
  if (destroyed_ || hasListener(type, key)) return;
  listeners_.push_back({type, std::move(key), std::make_shared<Handler>(std::move(fn))});
  if (type == EventType::EnterFrame && Player::exists()) {
    // weak_from_this() is empty until a shared_ptr owns the object, so registering from a
    // constructor does not reach the player's watch list.
    if (auto self = weak_from_this(); !self.expired()) Player::current().watchEnterFrame(self);
  }
}

void DisplayObject::off(EventType type, std::string_view key) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool DisplayObject::hasListener(EventType type, std::string_view key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool DisplayObject::hasAnyListener(EventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; });
}

// Runs the handlers in the order they were registered and stops if one destroys the object.
// Setting stopped does not skip the remaining handlers here.
void DisplayObject::handle(Event& e) {
  auto keepAlive = weak_from_this().lock();  // a handler may remove this object from the tree
  // Handlers may register or remove handlers (their own included) while running: iterate over a
  // snapshot and skip any that was removed meanwhile.
  std::vector<std::pair<std::string, std::shared_ptr<Handler>>> snapshot;
  for (auto& l : listeners_)
    if (l.type == e.type) snapshot.emplace_back(l.key, l.fn);
  for (auto& entry : snapshot) {
    if (destroyed_) return;
    const auto& fn = entry.second;
    // Compares the function pointer, not the key: a handler removed and registered again under the
    // same key during this event waits for the next one.
    bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                  [&](const Listener& l) { return l.type == e.type && l.fn == fn; });
    if (stillThere) (*fn)(e);
  }
}

std::string DisplayObject::describe() const {
  std::string s = name.empty() ? "(unnamed)" : name;
  if (!className.empty()) s += " (" + className + ")";
  return s;
}

}  // namespace lb
