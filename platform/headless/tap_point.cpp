/*
 * Finds where a scripted tap lands by putting candidate points through the player's hit test, the
 * clipped centre first and then a grid, and walking parent links to judge whether each hit counts.
 */
#include "platform/headless/tap_point.h"

#include <algorithm>

#include "platform/core/player.h"

namespace lb {
namespace {

constexpr int kGrid = 15;

bool isWithin(const DisplayObject* inner, const DisplayObject* outer) {
  for (const DisplayObject* o = inner; o; o = o->parent())
    if (o == outer) return true;
  return false;
}

// Bounds wholly off the stage give a negative size: x 820, w 50 on a stage 800 wide gives 800 -
// 820 = -20.
Rect clipped(const Rect& r, double width, double height) {
  double x0 = std::max(r.x, 0.0), y0 = std::max(r.y, 0.0);
  double x1 = std::min(r.x + r.w, width), y1 = std::min(r.y + r.h, height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

bool pointReaches(const Player& player, Point p, const DisplayObject& obj) {
  const DisplayObject* hit = player.hitTest(p);
  // The stage itself (the one object without a parent) takes input for nothing in particular.
  if (!hit || !hit->parent()) return false;
  return isWithin(hit, &obj) || isWithin(&obj, hit);
}

std::optional<Point> tapPoint(const Player& player, const DisplayObject& obj) {
  const auto& config = player.config();
  Rect area = clipped(obj.bounds(), config.stageWidth, config.stageHeight);
  if (area.empty()) return std::nullopt;
  Point centre = area.centre();
  if (pointReaches(player, centre, obj)) return centre;

  std::optional<Point> best;
  double bestDistance = 0;
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      Point p{area.x + area.w * (i + 0.5) / kGrid, area.y + area.h * (j + 0.5) / kGrid};
      double dx = p.x - centre.x, dy = p.y - centre.y, distance = dx * dx + dy * dy;
      // Distance is compared first, so hit testing runs only for points that could win; on a tie
      // the earlier point, further left or higher, stays.
      if ((!best || distance < bestDistance) && pointReaches(player, p, obj)) {
        best = p;
        bestDistance = distance;
      }
    }
  }
  return best ? *best : centre;
}

}  // namespace lb
