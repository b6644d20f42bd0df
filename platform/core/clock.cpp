/*
 * Checks and converts date text, and supplies today's date from an injected value or the system's
 * local time.
 */
#include "platform/core/clock.h"

#include <cstdio>
#include <ctime>

namespace lb {

std::optional<Date> parseDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The extra %c must find nothing: a tenth character left over, as in 2024-1-012, makes four
  // matches and is refused.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || m < 1 || m > 12 || d < 1) return std::nullopt;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // 2000 is a leap year and 1900 is not, so 1900-02-29 is refused.
  int maxDay = days[m - 1] + (m == 2 && leap ? 1 : 0);
  if (d > maxDay) return std::nullopt;
  return Date{y, m, d};
}

Date Clock::today() const {
  if (fixed_) return *fixed_;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0.
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace lb
