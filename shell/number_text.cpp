/*
 * Turns a double into display text.
 */
#include "shell/number_text.h"

#include <charconv>
#include <cmath>

namespace lb::shell {

std::string numberText(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  // The limit keeps the cast within long long; minus zero comes out as "0". Fractions take the
  // shortest exact form below.
  if (v == std::trunc(v) && std::abs(v) < kPlainWholeLimit) return std::to_string(static_cast<long long>(v));
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

}  // namespace lb::shell
