// The calendar date: today's date is the system's unless injected (--date, tests).
#pragma once

#include <optional>
#include <string>

namespace lb {

struct Date {
  int year = 1970, month = 1, day = 1;
  bool operator==(const Date&) const = default;
};

// Parses "YYYY-MM-DD" (a real calendar date); nullopt otherwise.
std::optional<Date> parseDate(const std::string& text);

class Clock {
 public:
  Date today() const;
  void setToday(Date d) { fixed_ = d; }
  void clearToday() { fixed_.reset(); }

 private:
  std::optional<Date> fixed_;
};

}  // namespace lb
