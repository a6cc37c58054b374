// Powers in double for the equations of state, which the library evaluates
// in double (properties/README.md): the same rules as Power and IntPower.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace zol {

// x^y, 0 for x of 0 or below.
inline double PowerInDouble(double y, double x) {
  if (x <= 0) return 0;
  return std::exp(y * std::log(x));
}

// x^n by repeated multiplication (division for a negative n).
inline double IntPowerInDouble(std::int32_t n, double x) {
  double result = 1;
  for (std::int32_t k = std::abs(n); k > 0; --k) result *= x;
  return n >= 0 ? result : 1 / result;
}

}  // namespace zol
