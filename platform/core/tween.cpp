/*
 * Computes eased progress from a tween's time fraction, clamped at both ends.
 */
#include "platform/core/tween.h"

#include <cmath>

namespace lb {

double ease(Ease e, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadOut: return 1 - (1 - t) * (1 - t);
    case Ease::QuadIn: return t * t;
    case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    // Nears only 1 - 2^-10, about 0.999, as t approaches 1; the check above supplies the exact 1.
    case Ease::ExpoOut: return 1 - std::pow(2.0, -10 * t);
    case Ease::ExpoIn: return std::pow(2.0, 10 * (t - 1));
    case Ease::CubicOut: return 1 - (1 - t) * (1 - t) * (1 - t);
  }
  return t;
}

}  // namespace lb
