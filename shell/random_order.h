// `generateRandom(first, last)`: every whole number from first to last once, in random order.
// Each step takes the pool element at the nearest index to r x (pool size - 1), halves going
// up, so the pool's first and last elements are half as likely as each inner one.
#pragma once

#include <vector>

#include "platform/core/random.h"

namespace lb::shell {

std::vector<int> generateRandom(int first, int last, Random& random);

}  // namespace lb::shell
