// Powers for the equations of state, in the arithmetic they are evaluated in
// (double or Extended): the same rules as Power and IntPower.
#pragma once

#include <cmath>
#include <cstdint>

namespace zol {

// x^y, 0 for x of 0 or below.
template <typename Real>
Real PowerOf(Real y, Real x) {
  return x <= 0 ? 0 : std::exp(y * std::log(x));
}

// x^n by repeated multiplication (division for a negative n).
template <typename Real>
Real IntPowerOf(std::int32_t n, Real x) {
  Real result = 1;
  for (std::int32_t k = n < 0 ? -n : n; k > 0; --k) result *= x;
  return n >= 0 ? result : 1 / result;
}

// x^e for a real e: a whole e by IntPowerOf, any other by PowerOf (0 for an
// x of 0 or below).  The whole-number test converts, where nearbyint would
// save and restore the floating-point environment at each call: the
// heat-capacity integrals of a state ask for many powers.
template <typename Real>
Real PowerOfExponentOf(Real e, Real x) {
  constexpr Real LargestWhole = 1 << 30;
  if (std::fabs(e) < LargestWhole) {
    const auto whole = static_cast<std::int32_t>(e);
    if (whole == e) return IntPowerOf(whole, x);
  }
  return PowerOf(e, x);
}

}  // namespace zol
