/*
 * Complex arithmetic on pairs of extended reals, plus two operand checks for the evaluator.
 * Logarithm and square root pass through polar form, while sine and cosine are built from two
 * exponentials. Failures are reported through the shared ErrorState along with a harmless-looking
 * return value, so a caller has to test ErrorState or the returned bool. Success leaves ErrorState
 * as it was.
 */
#include "solver/complex_math.h"

#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"

namespace zol {

namespace {
constexpr Extended Pi = 3.14159265358979323846264338327950288L;
}

void RectToPolar(Extended x, Extended y, Extended& radius, Extended& angle) {
  angle = std::atan2(y, x);
  // The negative real axis belongs to +pi, whichever zero y is.
  if (std::fabs(angle + Pi) < 1E-7L) angle = Pi;
  radius = std::sqrt(x * x + y * y);
}

void PolarToRect(Extended angle, Extended radius, Extended& x, Extended& y) {
  x = radius * std::cos(angle);
  y = radius * std::sin(angle);
}

ComplexValue ComplexMultiply(ComplexValue a, ComplexValue b) {
  return {a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + a.Im * b.Re};
}

// Multiplies by the divisor's conjugate over its squared magnitude: (4 + 2i) / 2i has squared = 4
// and gives 1 - 2i.
ComplexValue ComplexDivide(ComplexValue dividend, ComplexValue divisor) {
  const Extended a = divisor.Re, b = divisor.Im;
  const Extended c = dividend.Re, d = dividend.Im;
  const Extended squared = a * a + b * b;
  if (squared == 0) {
    ErrorState = ErrDivisionByZero;
    return {0, 0};
  }
  return {(a * c + b * d) / squared, (a * d - b * c) / squared};
}

ComplexValue ComplexExp(ComplexValue z) {
  const Extended scale = std::exp(z.Re);
  return {scale * std::cos(z.Im), scale * std::sin(z.Im)};
}

ComplexValue ComplexLn(ComplexValue z) {
  Extended radius, angle;
  RectToPolar(z.Re, z.Im, radius, angle);
  // Tested before the log is taken; RaiseComplex recognises a zero base by this error.
  if (radius == 0) {
    ErrorState = ErrLogOfNonPositive;
    return {0, 0};
  }
  return {std::log(radius), angle};
}

// Halving an angle in (-pi, pi] gives the root whose real part is not negative, up to rounding: -4
// has radius 4 and angle pi, hence 2i.
ComplexValue ComplexSqrt(ComplexValue z) {
  Extended radius, angle;
  RectToPolar(z.Re, z.Im, radius, angle);
  const Extended root = std::sqrt(radius);
  return {root * std::cos(angle / 2), root * std::sin(angle / 2)};
}

ComplexValue ComplexSin(ComplexValue z) {
  const ComplexValue up = ComplexExp({-z.Im, z.Re});    // e^(iz)
  const ComplexValue down = ComplexExp({z.Im, -z.Re});  // e^(-iz)
  // Dividing by 2i cannot raise the zero-divisor error, its squared magnitude being 4.
  return ComplexDivide({up.Re - down.Re, up.Im - down.Im}, {0, 2});
}

ComplexValue ComplexCos(ComplexValue z) {
  const ComplexValue up = ComplexExp({-z.Im, z.Re});
  const ComplexValue down = ComplexExp({z.Im, -z.Re});
  return {(up.Re + down.Re) / 2, (up.Im + down.Im) / 2};
}

// At most one of the two loops runs: Top 3 with ImagTop 1 zeroes Imag[2] and Imag[3].
bool BalanceComplexStacks(EvaluationFrame& frame) {
  // The imaginary stack is the smaller one; a deeper value stack cannot be
  // mirrored there.
  if (frame.Top > ImagStackLimit) {
    ErrorState = ErrValueStackFull;
    return false;
  }
  while (frame.ImagTop < frame.Top) frame.Imag[++frame.ImagTop] = 0;
  while (frame.Top < frame.ImagTop) frame.Values[++frame.Top] = 0;
  return true;
}

bool CheckLogicalOperands(Extended left, Extended right) {
  for (Extended operand : {left, right}) {
    // 0.9999 passes as 1, and 2 fails; LogicalTrue rounds the same way.
    const Extended whole = std::nearbyint(operand);
    if (whole != 0 && whole != 1) {
      ErrorState = ErrLogicalOperatorMisuse;
      ErrorHelpContext = 176;
      return false;
    }
  }
  return true;
}

}  // namespace zol
