/*
 * Produces repeatable numbers: queued values go out first and leave the seeded state untouched, so
 * the generated sequence then resumes where it stopped.
 */
#include "platform/core/random.h"

namespace lb {

void Random::reseed(std::uint64_t seed) {
  state_ = seed ? seed : 0x9E3779B97F4A7C15ull;
  queuedCount_ = queuedPos_ = 0;
}

// splitmix64: small, fast and the same on every machine, so seeds replay exactly.
double Random::next() {
  if (queuedPos_ < queuedCount_) {
    double v = queued_[queuedPos_++];
    if (queuedPos_ == queuedCount_) queuedPos_ = queuedCount_ = 0;
    return v;
  }
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits over 2^53 stay below 1.
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // With next() at 0.5, range(1, 6) gives 1 + 3 = 4.
  return lo + static_cast<int>(next() * (hi - lo + 1));
}

void Random::queue(double value) {
  if (queuedCount_ < 16) queued_[queuedCount_++] = value;
}

}  // namespace lb
