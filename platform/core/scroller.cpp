#include "platform/core/scroller.h"

#include <algorithm>
#include <cmath>

namespace lb {

namespace {

// The pointer's speed is measured over this much of its most recent movement.
constexpr double kVelocityWindowMs = 100;
// A throw carries the content as far as it would go in this time at the release speed ...
constexpr double kThrowCarrySeconds = 0.25;
// ... but never further than this many bounds widths (or heights).
constexpr double kLongestThrowInBounds = 1.5;

// Position along one axis while dragging: past an end the content follows at half movement.
double pulled(double wanted, double lo, double hi, bool stick) {
  if (wanted > hi) return stick ? hi : hi + (wanted - hi) / 2;
  if (wanted < lo) return stick ? lo : lo + (wanted - lo) / 2;
  return wanted;
}

// Where a throw along one axis comes to rest.
double thrown(double at, double speed, double lo, double hi, double bound) {
  if (at > hi) return hi;  // an over-pull only returns
  if (at < lo) return lo;
  double carry = std::clamp(speed * kThrowCarrySeconds, -kLongestThrowInBounds * bound, kLongestThrowInBounds * bound);
  return std::clamp(at + carry, lo, hi);
}

}  // namespace

void Scroller::setContent(const ObjectPtr& content) {
  if (content_.lock() != content) {
    stop();
    dragging_ = false;
  }
  content_ = content;
}

void Scroller::setBounds(double width, double height) {
  settings_.boundsWidth = width;
  settings_.boundsHeight = height;
}

double Scroller::minX() const {
  auto c = content_.lock();
  if (!c) return 0;
  return std::min(0.0, settings_.boundsWidth - c->bounds().w);
}

double Scroller::minY() const {
  auto c = content_.lock();
  if (!c) return 0;
  return std::min(0.0, settings_.boundsHeight - c->bounds().h);
}

bool Scroller::moving() const { return motion_ != 0 && player_.tweenRunning(motion_); }

void Scroller::stop() {
  if (motion_ != 0 && Player::exists()) player_.cancelTween(motion_);
  motion_ = 0;
}

void Scroller::beginDrag(Point pointer) {
  stop();
  auto c = content_.lock();
  if (!c) return;
  dragging_ = true;
  dragged_ = false;
  pressAt_ = pointer;
  contentAtPress_ = {c->x, c->y};
  holdShift_ = {};
  samples_.clear();
  samples_.push_back({player_.nowMs(), pointer});
}

void Scroller::dragTo(Point pointer) {
  auto c = content_.lock();
  if (!dragging_ || !c || c->destroyed()) return;
  double now = player_.nowMs();
  samples_.push_back({now, pointer});
  while (samples_.size() > 2 && samples_.front().ms < now - kVelocityWindowMs) samples_.pop_front();

  double dx = pointer.x - pressAt_.x, dy = pointer.y - pressAt_.y;
  double hold = settings_.holdArea;
  if (settings_.horizontal && holdShift_.x == 0 && std::abs(dx) >= hold && hold > 0) holdShift_.x = dx > 0 ? hold : -hold;
  if (settings_.vertical && holdShift_.y == 0 && std::abs(dy) >= hold && hold > 0) holdShift_.y = dy > 0 ? hold : -hold;
  bool engagedX = settings_.horizontal && (hold <= 0 || holdShift_.x != 0);
  bool engagedY = settings_.vertical && (hold <= 0 || holdShift_.y != 0);
  if (!engagedX && !engagedY) return;
  dragged_ = true;
  if (engagedX) c->x = pulled(contentAtPress_.x + dx - holdShift_.x, minX(), 0, settings_.stickToEdges);
  if (engagedY) c->y = pulled(contentAtPress_.y + dy - holdShift_.y, minY(), 0, settings_.stickToEdges);
}

Point Scroller::velocity() const {
  if (samples_.size() < 2) return {};
  const Sample& a = samples_.front();
  const Sample& b = samples_.back();
  // Events that come within one frame (or all at once, headless) count as one frame apart.
  double seconds = std::max(b.ms - a.ms, 1000.0 / player_.config().fps) / 1000.0;
  return {(b.p.x - a.p.x) / seconds, (b.p.y - a.p.y) / seconds};
}

void Scroller::release() {
  if (!dragging_) return;
  dragging_ = false;
  auto c = content_.lock();
  if (!c || c->destroyed()) return;
  // A pointer that has rested longer than the speed window before lifting is thrown at no speed.
  bool rested = samples_.empty() || player_.nowMs() - samples_.back().ms > kVelocityWindowMs;
  Point v = dragged_ && !rested ? velocity() : Point{};
  Point target{c->x, c->y};
  if (settings_.horizontal) target.x = thrown(c->x, v.x, minX(), 0, settings_.boundsWidth);
  if (settings_.vertical) target.y = thrown(c->y, v.y, minY(), 0, settings_.boundsHeight);
  samples_.clear();
  if (target.x == c->x && target.y == c->y) return;
  animateTo(target, settings_.moveSeconds, settings_.ease);
}

void Scroller::slideTo(double x, double y, double seconds, Ease ease) {
  stop();
  animateTo({x, y}, seconds, ease);
}

void Scroller::animateTo(Point target, double seconds, Ease ease) {
  auto c = content_.lock();
  if (!c) return;
  Point from{c->x, c->y};
  WeakObject weak = c;
  // The last step lands exactly on the target, so that positions compare equal afterwards.
  motion_ = player_.tween(weak, 0, 1, seconds, ease, [weak, from, target](double k) {
    auto o = weak.lock();
    if (!o) return;
    o->x = k >= 1 ? target.x : from.x + (target.x - from.x) * k;
    o->y = k >= 1 ? target.y : from.y + (target.y - from.y) * k;
  });
}

}  // namespace lb
