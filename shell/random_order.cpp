/*
 * Draws without replacement: each pick leaves the pool, so no number repeats, and first above last
 * gives an empty list.
 */
#include "shell/random_order.h"

#include <cmath>

namespace lb::shell {

std::vector<int> generateRandom(int first, int last, Random& random) {
  std::vector<int> pool, result;
  for (int v = first; v <= last; ++v) pool.push_back(v);
  while (!pool.empty()) {
    double r = random.next();
    // With eight left, r = 0.5 gives floor(3.5 + 0.5), index 4.
    auto index = static_cast<std::size_t>(std::floor(r * static_cast<double>(pool.size() - 1) + 0.5));
    if (index >= pool.size()) index = pool.size() - 1;
    result.push_back(pool[index]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return result;
}

}  // namespace lb::shell
