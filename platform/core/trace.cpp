/*
 * Stores trace lines in order and finds exact matches forward from a moving mark.
 */
#include "platform/core/trace.h"

#include <cstdio>

namespace lb {

void Trace::write(const std::string& line) {
  lines_.push_back(line);
  if (echo_) std::printf("%s\n", line.c_str());
}

bool Trace::findSinceMark(const std::string& line) {
  for (std::size_t i = mark_; i < lines_.size(); ++i)
    if (lines_[i] == line) {
      mark_ = i + 1;
      return true;
    }
  // The mark stays put, so a later search rescans these lines.
  return false;
}

}  // namespace lb
