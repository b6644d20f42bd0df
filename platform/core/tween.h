// Easing curves for property tweens: t in [0, 1] -> progress in [0, 1].
#pragma once

namespace lb {

enum class Ease { Linear, QuadOut, QuadIn, QuadInOut, ExpoOut, ExpoIn, CubicOut };

double ease(Ease e, double t);

}  // namespace lb
