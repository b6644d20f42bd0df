#include "platform/core/draw_tracker.h"

#include <algorithm>

#include "platform/core/clip.h"
#include "platform/core/player.h"

namespace lb {

namespace {

enum Flag : std::uint8_t {
  kGlow = 1,
  kButton = 2,
  kPlaying = 4,
  kText = 8,
  kEditable = 16,
  kFocused = 32,
  kTaps = 64,      // a tile that opens something when tapped, besides being dragged
  kHiddenSpot = 128,  // a hidden drop spot, drawn as an outline
};

// Assigns only on a difference, so that a state at rest copies no string.
template <class T>
void keep(T& stored, const T& now, bool& changed) {
  if (stored == now) return;
  stored = now;
  changed = true;
}

}  // namespace

bool DrawTracker::update(Player& player) {
  DisplayObject& stage = player.stage();
  focus_ = player.focusedText();
  count_ = 0;
  changed_ = !seen_;
  // The stage itself is not drawn, only what stands on it.
  for (const auto& child : stage.children()) visit(*child, stage.x, stage.y, 1.0, 0);
  if (count_ != nodes_.size()) {
    nodes_.resize(count_);
    changed_ = true;
  }
  seen_ = true;
  if (changed_) ++revision_;
  return changed_;
}

void DrawTracker::visit(const DisplayObject& o, double originX, double originY, double alpha, int depth) {
  // A hidden drop spot is still drawn (as an outline, while it takes something).
  if (!o.visible && !o.dropSpot) return;
  double a = alpha * std::clamp(o.alpha, 0.0, 1.0);
  if (a <= 0) return;
  double x = originX + o.x, y = originY + o.y;

  int frame = 0, frames = 0;
  std::uint8_t flags = (o.glow ? kGlow : 0) | (o.buttonMode ? kButton : 0) |
                       (o.role == "slot" && o.hasAnyListener(EventType::Tap) ? kTaps : 0) | (o.visible ? 0 : kHiddenSpot);
  const std::string* text = nullptr;
  if (const auto* c = dynamic_cast<const Clip*>(&o)) {
    frame = c->currentFrame();
    frames = c->totalFrames();
    if (c->isPlaying()) flags |= kPlaying;
  } else if (const auto* t = dynamic_cast<const TextField*>(&o)) {
    text = &t->text;
    flags |= kText | (t->editable ? kEditable : 0) | (&o == focus_ ? kFocused : 0);
  }

  if (count_ == nodes_.size()) {
    nodes_.emplace_back();
    changed_ = true;
  }
  DrawnNode& n = nodes_[count_++];
  bool& c = changed_;
  keep(n.depth, depth, c);
  keep(n.x, x, c);
  keep(n.y, y, c);
  keep(n.w, o.w, c);
  keep(n.h, o.h, c);
  keep(n.alpha, a, c);
  keep(n.frame, frame, c);
  keep(n.frames, frames, c);
  keep(n.flags, flags, c);
  keep(n.name, o.name, c);
  keep(n.className, o.className, c);
  keep(n.role, o.role, c);
  keep(n.hint, o.hint, c);
  if (text)
    keep(n.text, *text, c);
  else if (!n.text.empty()) {
    n.text.clear();
    c = true;
  }

  if (!o.visible) return;
  for (const auto& child : o.children()) visit(*child, x, y, a, depth + 1);
}

}  // namespace lb
