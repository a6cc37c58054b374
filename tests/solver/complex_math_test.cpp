/*
 * Checks complex arithmetic on value pairs against std::complex, then the edges: zero arguments,
 * the negative real axis and the operands of logical operators. Failures show up in the global
 * ErrorState, so tests that provoke one compare its code as well as any returned value.
 */
#include "solver/complex_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "core/error_state.h"
#include "tests/support/last_place.h"

namespace zol {
namespace {

constexpr Extended Pi = 3.14159265358979323846264338327950288L;

// The tolerance is absolute: near 6, adjacent doubles are about 9E-16 apart, so a part may be off
// by one step at most.
void ExpectNear(std::complex<long double> expected, ComplexValue got, const char* what) {
  EXPECT_NEAR(static_cast<double>(expected.real()), static_cast<double>(got.Re), 1E-15) << what;
  EXPECT_NEAR(static_cast<double>(expected.imag()), static_cast<double>(got.Im), 1E-15) << what;
}

TEST(ComplexMath, MatchesTheLibrary) {
  using C = std::complex<long double>;
  const C a(1.5L, -0.75L), b(-2, 3);
  ExpectNear(a * b, ComplexMultiply({1.5L, -0.75L}, {-2, 3}), "multiply");
  ExpectNear(a / b, ComplexDivide({1.5L, -0.75L}, {-2, 3}), "divide");
  ExpectNear(std::exp(a), ComplexExp({1.5L, -0.75L}), "exp");
  ExpectNear(std::log(b), ComplexLn({-2, 3}), "ln");
  ExpectNear(std::sqrt(b), ComplexSqrt({-2, 3}), "sqrt");
  ExpectNear(std::sin(a), ComplexSin({1.5L, -0.75L}), "sin");
  ExpectNear(std::cos(a), ComplexCos({1.5L, -0.75L}), "cos");
  ExpectNear(C(0, 2), ComplexSqrt({-4, 0}), "sqrt of a negative real");
  EXPECT_EQ(0, ErrorState);
}

TEST(ComplexMath, ZeroArguments) {
  ComplexValue got = ComplexDivide({3, 4}, {0, 0});
  EXPECT_EQ(4, ErrorState);

  // The division left 4 here; clearing it ties the next check to ComplexLn alone.
  ErrorState = 0;
  got = ComplexLn({0, 0});
  EXPECT_EQ(6, ErrorState);
  EXPECT_EQ(0, got.Re);
  EXPECT_EQ(0, got.Im);
}

TEST(ComplexMath, NegativeRealAxisHasAnglePlusPi) {
  Extended radius, angle;
  // Both zeros must give +Pi, whereas atan2 with -0.0 would give -Pi.
  for (Extended y : {0.0L, -0.0L}) {
    RectToPolar(-1, y, radius, angle);
    EXPECT_EQ(1, radius);
    EXPECT_EQ(Pi, angle);
  }
  RectToPolar(0, 0, radius, angle);
  EXPECT_EQ(0, radius);
  Extended x, y;
  // The angle goes in before the radius, the reverse of RectToPolar's outputs.
  PolarToRect(Pi / 2, 2, x, y);
  EXPECT_NEAR(0, static_cast<double>(x), 1E-18);
  EXPECT_LE(std::fabs(y - 2), test::UnitsInLastPlace(4, 2));
}

TEST(ComplexMath, LogicalOperands) {
  struct Case {
    Extended left, right;
    bool ok;
  };
  // Accepted operands round to 0 or 1, as 0.6 and -0.4 do; one that doesn't, such as 1.6, fails
  // the pair from either side.
  const Case cases[] = {{0, 1, true},  {1, 0.6L, true}, {-0.4L, 1.2L, true},
                        {2, 1, false}, {1, -1, false},  {0, 1.6L, false}};
  for (const Case& c : cases) {
    ErrorState = 0;
    ErrorHelpContext = 0;
    EXPECT_EQ(c.ok, CheckLogicalOperands(c.left, c.right)) << static_cast<double>(c.left);
    EXPECT_EQ(c.ok ? 0 : 380, ErrorState);
    EXPECT_EQ(c.ok ? 0 : 176, ErrorHelpContext);
  }
}

}  // namespace
}  // namespace zol
