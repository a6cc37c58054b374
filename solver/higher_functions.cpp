// Gamma, the error functions, the chi-square and normal probabilities, and
// the angle routines of TAN, ARCSIN and ARCCOS.
#include "solver/higher_functions.h"

#include <cmath>
#include <limits>

#include "core/error_state.h"
#include "core/function_table.h"
#include "core/message_ids.h"
#include "solver/higher_function_tables.h"

namespace zol {

namespace {

constexpr Extended HalfPi = EquationPi / 2;

// Beyond this the error function takes the asymptotic series of its complement.
constexpr Extended AsymptoticLimit = 4;
constexpr int AsymptoticTerms = 15;
// From here on e^(-x^2) lies below the smallest number.
constexpr Extended ComplementVanishes = 110;

// More degrees of freedom would take the chi-square series past millions of
// terms.
constexpr Extended MaxDegreesOfFreedom = 1E10L;

}  // namespace

Extended EvaluatePolynomial(std::span<const Extended> c, Extended t) {
  Extended sum = 0;
  for (size_t k = c.size(); k-- > 0;) sum = sum * t + c[k];
  return sum;
}

Extended GammaSeries(Extended x) {
  // The series starts at c_1 x: x times the polynomial of the coefficients.
  return 1 / (x * EvaluatePolynomial(GammaSeriesCoefficients, x));
}

Extended Gamma(Extended x) {
  // At a pole the series divides by zero, as it does at 0.
  if (x <= 0 && x == std::floor(x)) return GammaSeries(0);
  if (std::fabs(x) < 1) return GammaSeries(x);
  if (x == 1) return 1;
  // Gamma(x) = (x-1) Gamma(x-1) down to x <= 1, Gamma(x) = Gamma(x+1) / x up
  // to x >= -1.  A product that has overflowed (x above about 1755) or
  // vanished stops there: the result lies beyond the numbers.
  Extended product = 1;
  while (x > 1 && std::isfinite(product)) {
    x -= 1;
    product *= x;
  }
  while (x < -1 && product != 0) {
    x += 1;
    product /= x - 1;
  }
  return std::isfinite(product) ? product * GammaSeries(x) : product;
}

Extended ChiSquareProbability(Extended k, Extended x2) {
  if (!(k > 0 && k <= MaxDegreesOfFreedom)) {
    if (SetErrorIfNone(ErrArgumentOutOfRange)) SetErrorArg(1, "CHI_SQUARE");
    return -1;
  }
  // Not a number (left by an invalid operation, whose fault is raised) would
  // never end the series.
  if (std::isnan(x2)) return x2;
  if (x2 <= 0) return 0;
  const Extended s = k / 2, z = x2 / 2;
  // z^s e^-z / Gamma(s+1), through logarithms: each factor alone leaves the
  // range of numbers long before their product does.
  const Extended leading = std::exp(s * std::log(z) - z - std::lgamma(s + 1));
  // That far out the probability is 0 below the mean k and 1 above it.
  if (leading < std::numeric_limits<Extended>::min()) return x2 > k ? 1 : 0;
  // 1 + x2/(k+2) + x2^2/((k+2)(k+4)) + ..., until a term no longer counts.
  Extended sum = 1, term = 1;
  for (Extended i = 1;; ++i) {
    term *= x2 / (k + 2 * i);
    if (sum + term == sum) break;
    sum += term;
  }
  return leading * sum;
}

Extended ErrorFunction(Extended x) {
  if (std::isnan(x)) return x;  // it has no number of terms
  const Extended size = std::fabs(x);
  if (size > AsymptoticLimit) {
    const Extended result = 1 - ComplementaryErrorFunction(size);
    return x < 0 ? -result : result;
  }
  // The Maclaurin series, with more terms as x grows.
  const int terms = size < 1 ? 15 : static_cast<int>(std::nearbyint(15 * (size - 1) + 15));
  Extended power = x;  // (-1)^n x^(2n+1) / n!
  Extended sum = x;
  for (int n = 1; n <= terms; ++n) {
    power *= -x * x / n;
    sum += power / (2 * n + 1);
  }
  return 2 / std::sqrt(EquationPi) * sum;
}

Extended ComplementaryErrorFunction(Extended x) {
  if (x < -AsymptoticLimit) return 2 - ComplementaryErrorFunction(-x);
  if (x <= AsymptoticLimit) return 1 - ErrorFunction(x);
  if (x > ComplementVanishes) return 0;
  // 1 + sum of (-1)^n (1*3*...*(2n-1)) / (2x^2)^n.
  Extended term = 1, sum = 1;
  for (int n = 1; n <= AsymptoticTerms; ++n) {
    term *= -(2 * n - 1) / (2 * x * x);
    sum += term;
  }
  return std::exp(-x * x) / (x * std::sqrt(EquationPi)) * sum;
}

Extended NormalProbability(Extended x1, Extended x2, Extended mean, Extended sigma) {
  const Extended scale = sigma * std::sqrt(2.0L);
  return (ErrorFunction((x2 - mean) / scale) - ErrorFunction((x1 - mean) / scale)) / 2;
}

Extended Tangent(Extended x) {
  if (x == HalfPi) return InfinityValue;
  return std::sin(x) / std::cos(x);
}

Extended ArcSine(Extended x) {
  if (x >= 1) return HalfPi;
  if (x <= -1) return -HalfPi;
  return std::atan(x / std::sqrt(1 - x * x));
}

Extended ArcCosine(Extended x) {
  if (x >= 1) return 0;
  if (x <= -1) return EquationPi;
  return HalfPi - std::atan(x / std::sqrt(1 - x * x));
}

}  // namespace zol
