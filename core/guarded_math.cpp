#include "core/guarded_math.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"

namespace zol {

namespace {

constexpr Extended ExpLimit = 10000;

// Above this many factors IntPower squares instead of multiplying one by one:
// the same value to the last bit or two, without a loop of a billion steps.
constexpr std::int64_t MaxRepeatedFactors = 64;

// The processor's logarithm may miss an exponent by a unit in the last place
// (AMD and Intel differ there); results this close to a whole number are
// checked against the power of ten itself.  Far wider than that unit, which
// is below 1E-15 for every exponent of the 80-bit range.
constexpr Extended PowerOfTenBand = 1E-12L;

// Error 323 with x in ErrorArgs[1]; the result stands in for exp x.
Extended ExpTooLarge(Extended x) {
  SetErrorArg(1, ValueToText(DecForm{Auto, 4}, x));
  ErrorState = ErrExpTooLarge;
  return 1;
}

}  // namespace

Extended Power(Extended y, Extended x) {
  if (x <= 0) return 0;
  return std::exp(y * std::log(x));
}

Extended IntPower(std::int32_t n, Extended x) {
  std::int64_t count = std::llabs(static_cast<std::int64_t>(n));
  Extended result = 1;
  if (count <= MaxRepeatedFactors) {
    for (std::int64_t k = 0; k < count; ++k) {
      if (n > 0) {
        result *= x;
      } else {
        result /= x;
      }
    }
    return result;
  }
  Extended factor = n > 0 ? x : 1 / x;
  for (; count > 0; count >>= 1) {
    if (count & 1) result *= factor;
    factor *= factor;
  }
  return result;
}

Extended SafeLn(Extended x) {
  if (x <= 0) {
    ErrorState = ErrLogOfNonPositive;
    return 1;
  }
  return std::log(x);
}

Extended SafeSqrt(Extended x) {
  if (x < 0) {
    ErrorState = ErrSqrtOfNegative;
    return 1;
  }
  return std::sqrt(x);
}

Extended SafeExp(Extended x) {
  if (x < -ExpLimit) return 0;
  if (x > ExpLimit) return ExpTooLarge(x);
  return std::exp(x);
}

Extended ExpWithinRange(Extended x) {
  const Extended result = SafeExp(x);
  if (result >= UnsetValue) return ExpTooLarge(x);
  return result;
}

Extended GuardedExp(Extended x) {
  // Below ln of the largest long double (11356.52...) exp of a number cannot
  // fault, so it needs none of the flag handling, which is slow on the x87 unit.
  if (x < 11356.5L) return std::exp(x);
  std::fexcept_t pending;
  std::fegetexceptflag(&pending, FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  Extended result = std::exp(x);
  bool fault =
      std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0 || std::isnan(result);
  std::fesetexceptflag(&pending, FE_ALL_EXCEPT);
  if (fault) {
    ErrorState = ErrInvalidOperation;
    return 1;
  }
  return result;
}

Extended Log10(Extended x) {
  const Extended result = std::log10(x);
  const Extended exponent = std::nearbyint(result);
  if (!(std::fabs(result - exponent) <= PowerOfTenBand)) return result;
  const Extended power = PowerOfTen(static_cast<int>(exponent));
  if (x == power) return exponent;
  // Keep each neighbour of the power on its own side of the exponent.
  return x < power ? std::fmin(result, exponent) : std::fmax(result, exponent);
}

Extended MinReal(Extended a, Extended b) { return a > b ? b : a; }

Extended MaxReal(Extended a, Extended b) { return a >= b ? a : b; }

}  // namespace zol
