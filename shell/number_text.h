// Numbers as the shell shows them: plain decimal digits without separators.
#pragma once

#include <string>

namespace lb::shell {

// "1000", "-5", "2.5", "nan".
std::string numberText(double v);

}  // namespace lb::shell
