// Numbers as the shell shows them: plain decimal digits without separators.
#pragma once

#include <string>

namespace lb::shell {

// Whole numbers of a smaller size are written as plain digits; larger ones with an exponent.
inline constexpr double kPlainWholeLimit = 1e15;

// "1000", "-5", "2.5", "nan", "1e+300".
std::string numberText(double v);

}  // namespace lb::shell
