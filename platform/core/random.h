// Seeded random numbers, so that a run can be replayed.
#pragma once

#include <cstdint>

namespace lb {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  // Uniform in [0, 1).
  double next();
  // Uniform integer in [lo, hi].
  int range(int lo, int hi);
  // Tests pin the next values that next() returns (each used once, in order).
  void queue(double value);

 private:
  std::uint64_t state_ = 0;
  double queued_[16] = {};
  int queuedCount_ = 0, queuedPos_ = 0;
};

}  // namespace lb
