#include "platform/sdl/class_colour.h"

#include <cmath>

namespace lb::sdl {

std::uint32_t nameHash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

namespace {

// HSV with hue in [0, 360), saturation and value in [0, 1].
Rgb fromHsv(double hue, double sat, double val) {
  double c = val * sat;
  double hp = hue / 60.0;
  double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hp)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  double m = val - c;
  auto byte = [m](double v) { return static_cast<std::uint8_t>(std::lround((v + m) * 255)); };
  return {byte(r), byte(g), byte(b)};
}

}  // namespace

Rgb classColour(std::string_view className) {
  std::uint32_t h = nameHash(className);
  // Hue from the low bits; a little saturation and value spread from the high bits so that
  // neighbouring hues still differ. Kept pale: labels are drawn in black.
  double hue = (h % 360u);
  double sat = 0.25 + ((h >> 16) % 5u) * 0.05;  // 0.25 .. 0.45
  double val = 0.85 + ((h >> 24) % 4u) * 0.05;  // 0.85 .. 1.00
  return fromHsv(hue, sat, val);
}

}  // namespace lb::sdl
