// The Bessel functions of order 0 and 1 by the polynomial approximations of
// Abramowitz and Stegun 9.4.1 to 9.4.6 and 9.8.1 to 9.8.8, good to about
// 1E-7 (the bounds are in data/gamma_bessel/bessel_formulas.csv).
#include <cmath>

#include "core/error_state.h"
#include "core/function_table.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "solver/higher_function_tables.h"
#include "solver/higher_functions.h"

namespace zol {

namespace {

constexpr Extended TwoOverPi = 2 / EquationPi;
// Above this K0 and K1 are 0, and e^x no longer fits.
constexpr Extended LargestArgument = 10000;

// Error 226 for the function as its message names it, with its help topic.
Extended OutOfRange(const char* name, int help) {
  if (SetErrorIfNone(ErrArgumentOutOfRange)) {
    SetErrorArg(1, name);
    ErrorHelpContext = help;
  }
  return -1;
}

// 9.4.3 and 9.4.6 for x > 3: the modulus f and the phase theta in 3/x.
struct Oscillation {
  Extended Modulus;
  Extended Phase;
};

Oscillation OscillationOf(const std::span<const Extended> (&formula)[2], Extended x) {
  const Extended t = 3 / x;
  return {EvaluatePolynomial(formula[0], t), x + EvaluatePolynomial(formula[1], t)};
}

}  // namespace

Extended BesselJ0(Extended x) {
  if (x < -3) return OutOfRange("Bessel_J0", 94);
  if (x <= 3) return EvaluatePolynomial(Formula9_4_1, (x / 3) * (x / 3));
  const Oscillation o = OscillationOf(Formula9_4_3, x);
  return o.Modulus * std::cos(o.Phase) / std::sqrt(x);
}

Extended BesselY0(Extended x) {
  if (x <= 0) return OutOfRange("Bessel_Y0", 98);
  if (x <= 3) {
    return TwoOverPi * std::log(x / 2) * BesselJ0(x) +
           EvaluatePolynomial(Formula9_4_2, (x / 3) * (x / 3));
  }
  const Oscillation o = OscillationOf(Formula9_4_3, x);
  return o.Modulus * std::sin(o.Phase) / std::sqrt(x);
}

Extended BesselJ1(Extended x) {
  if (x < -3) return OutOfRange("Bessel_J1", 95);
  if (x <= 3) return x * EvaluatePolynomial(Formula9_4_4, (x / 3) * (x / 3));
  const Oscillation o = OscillationOf(Formula9_4_6, x);
  return o.Modulus * std::cos(o.Phase) / std::sqrt(x);
}

Extended BesselY1(Extended x) {
  if (x <= 0) return OutOfRange("Bessel_Y1", 99);
  if (x <= 3) {
    return (TwoOverPi * x * std::log(x / 2) * BesselJ1(x) +
            EvaluatePolynomial(Formula9_4_5, (x / 3) * (x / 3))) /
           x;
  }
  const Oscillation o = OscillationOf(Formula9_4_6, x);
  return o.Modulus * std::sin(o.Phase) / std::sqrt(x);
}

Extended BesselI0(Extended x) {
  if (x < -3.75L) return OutOfRange("Bessel_I0", 92);
  if (x <= 3.75L) return EvaluatePolynomial(Formula9_8_1, (x / 3.75L) * (x / 3.75L));
  // Above 10000 the factor e^-x is 0: a division by zero.
  return EvaluatePolynomial(Formula9_8_2, 3.75L / x) / (std::sqrt(x) * SafeExp(-x));
}

Extended BesselI1(Extended x) {
  if (x < -3.75L) return OutOfRange("Bessel_I1", 93);
  if (x <= 3.75L) return x * EvaluatePolynomial(Formula9_8_3, (x / 3.75L) * (x / 3.75L));
  return EvaluatePolynomial(Formula9_8_4, 3.75L / x) / std::sqrt(x) * SafeExp(x);
}

Extended BesselK0(Extended x) {
  if (x <= 0) return OutOfRange("Bessel_K0", 96);
  if (x <= 2) {
    return -std::log(x / 2) * BesselI0(x) + EvaluatePolynomial(Formula9_8_5, (x / 2) * (x / 2));
  }
  if (x > LargestArgument) return 0;
  return EvaluatePolynomial(Formula9_8_6, 2 / x) / (std::sqrt(x) * SafeExp(x));
}

Extended BesselK1(Extended x) {
  if (x <= 0) return OutOfRange("Bessel_K1", 97);
  if (x <= 2) {
    return (x * std::log(x / 2) * BesselI1(x) +
            EvaluatePolynomial(Formula9_8_7, (x / 2) * (x / 2))) /
           x;
  }
  if (x > LargestArgument) return 0;
  return EvaluatePolynomial(Formula9_8_8, 2 / x) / (std::sqrt(x) * SafeExp(x));
}

}  // namespace zol
