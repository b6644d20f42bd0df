// A touch-drag scroller with flick physics: the content follows the pointer once it has left a
// small hold area, can be pulled past its ends at half the pointer's movement (unless it sticks
// to them), and is thrown on release with an ease-out, coming to rest within its bounds.
//
// The rest range of each scrolled axis is [-(content size - bounds size), 0]: the content's origin
// at 0 shows its start. The player drives the throws and slides (tweens owned by the content), so
// they stop with the content and never outlive it. The player must outlive the scroller.
#pragma once

#include <deque>

#include "platform/core/display_object.h"
#include "platform/core/player.h"
#include "platform/core/tween.h"

namespace lb {

struct ScrollerSettings {
  bool horizontal = true;
  bool vertical = false;
  Ease ease = Ease::ExpoOut;  // throws and the moves the scroller makes by itself
  double moveSeconds = 0.8;   // duration of a throw, or of the return from an over-pull
  double holdArea = 10;       // px the pointer travels along a scrolled axis before the content follows
  bool stickToEdges = false;  // true: the content stops at its ends instead of following at half movement
  double boundsWidth = 0, boundsHeight = 0;
};

class Scroller {
 public:
  explicit Scroller(Player& player) : player_(player) {}
  ~Scroller() { stop(); }
  Scroller(const Scroller&) = delete;
  Scroller& operator=(const Scroller&) = delete;

  void setContent(const ObjectPtr& content);
  void setSettings(const ScrollerSettings& settings) { settings_ = settings; }
  void setBounds(double width, double height);
  const ScrollerSettings& settings() const { return settings_; }

  // The three operations of a drag: press, follow, release (which throws).
  void beginDrag(Point pointer);
  void dragTo(Point pointer);
  void release();
  // A move of the content that the scroller does not make itself (a page slide); a new drag
  // stops it like a throw.
  void slideTo(double x, double y, double seconds, Ease ease);
  void stop();  // stops a throw or slide where the content is

  // True once the pointer has left the hold area in the drag begun last: that press was a drag.
  bool dragged() const { return dragged_; }
  bool moving() const;

  // The rest range of the content's position along x and y.
  double minX() const;
  double minY() const;

 private:
  struct Sample {
    double ms;
    Point p;
  };
  Player& player_;
  ScrollerSettings settings_;
  WeakObject content_;
  bool dragging_ = false;
  bool dragged_ = false;
  Point pressAt_;
  Point contentAtPress_;
  Point holdShift_;  // how far the pointer had gone when it left the hold area
  std::deque<Sample> samples_;
  TimerId motion_ = 0;

  Point velocity() const;  // px per second over the last samples
  void animateTo(Point target, double seconds, Ease ease);
};

}  // namespace lb
