// The placeholder colour of a class: the same class name gives the same colour on every run and
// every machine (a fixed hash, not std::hash), light enough for dark labels on top.
#pragma once

#include <cstdint>
#include <string_view>

namespace lb::sdl {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// 32-bit FNV-1a.
std::uint32_t nameHash(std::string_view text);
Rgb classColour(std::string_view className);

}  // namespace lb::sdl
