// Debug trace lines: plain text, always recorded; printed to standard output when echo is on.
#pragma once

#include <string>
#include <vector>

namespace lb {

class Trace {
 public:
  void write(const std::string& line);
  void setEcho(bool on) { echo_ = on; }
  const std::vector<std::string>& lines() const { return lines_; }
  // Finds `line` among the lines written since the last successful find; consumes up to it.
  bool findSinceMark(const std::string& line);

 private:
  std::vector<std::string> lines_;
  std::size_t mark_ = 0;
  bool echo_ = false;
};

}  // namespace lb
