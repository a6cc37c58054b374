/*
 * Checks math functions that answer a fixed value and set ErrorState where the plain calculation
 * would fail, along with an exact Log10 and the choice of smaller and larger values. ErrorState is
 * shared, so the tests set it back to 0 between cases to tie a code to the call just made. The
 * exponential also has to leave the caller's floating-point flags as they were.
 */
#include "core/guarded_math.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/number_text.h"
#include "tests/support/last_place.h"

namespace zol {
namespace {

TEST(Power, NonPositiveBaseGivesZeroQuietly) {
  // The exponent comes first: Power(0.5, 16) is the square root of 16. A base of 0 or below gives
  // 0 without an error, even for the cube root of -8.
  EXPECT_EQ(Power(1.0L / 3, -8), 0);
  EXPECT_EQ(Power(2, 0), 0);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_NEAR(double(Power(0.5L, 16)), 4.0, 1E-15);
}

TEST(IntPower, MultipliesOrDividesByTheBase) {
  // The exponent is again first, but a negative base is allowed: 4 to the power -2 is 1 / 16, and
  // -2 cubed is -8.
  EXPECT_EQ(IntPower(-2, 4), 0.0625L);
  EXPECT_EQ(IntPower(3, -2), -8);
  for (Extended base : {0.0L, -3.5L, 1E300L}) EXPECT_EQ(IntPower(0, base), 1);
  EXPECT_EQ(IntPower(100, 2), std::ldexp(1.0L, 100));
  // An odd exponent keeps the sign of -1 even at this size, and 0.5 multiplied two billion times
  // underflows to 0.
  EXPECT_EQ(IntPower(-1000000001, -1), -1);
  EXPECT_EQ(IntPower(2000000000, 0.5L), 0);
}

TEST(GuardedFunctions, TripSetsErrorWhateverWasPending) {
  ErrorState = 5;
  // The pending 5 is replaced by 6. A tripped function answers 1, so the caller has to look at
  // ErrorState to tell this from a real result.
  EXPECT_EQ(SafeLn(0), 1);
  EXPECT_EQ(ErrorState, 6);

  ErrorState = 0;
  EXPECT_EQ(SafeSqrt(-1E-300L), 1);
  EXPECT_EQ(ErrorState, 8);

  ErrorState = 0;
  EXPECT_EQ(SafeSqrt(0), 0);
  EXPECT_EQ(SafeLn(1), 0);
  // Below the range the answer is 0 with no error, while above it error 323 is set. 10000 itself
  // is still calculated.
  EXPECT_EQ(SafeExp(-10001), 0);
  // The compiler may fold the library's call; the processor rounds its own way.
  const Extended expected = std::exp(10000.0L);
  EXPECT_LE(std::fabs(SafeExp(10000) - expected), test::UnitsInLastPlace(4, expected));
  EXPECT_EQ(ErrorState, 0);

  EXPECT_EQ(SafeExp(10000.5L), 1);
  EXPECT_EQ(ErrorState, 323);
  EXPECT_EQ(ErrorArgs[1], ValueToText({Auto, 4}, 10000.5L));
}

TEST(ExpWithinRange, ValuesFromTheUnsetMarkerOnAreTooLarge) {
  // The upper limit lies between 9000 and 9210, lower than in SafeExp, which still accepts 10000.
  EXPECT_EQ(ExpWithinRange(9000), SafeExp(9000));
  EXPECT_EQ(ExpWithinRange(-10001), 0);
  EXPECT_EQ(ErrorState, 0);
  for (Extended x : {9210.0L, 10000.0L, 10001.0L}) {
    ErrorState = 0;
    EXPECT_EQ(ExpWithinRange(x), 1);
    EXPECT_EQ(ErrorState, 323);
    EXPECT_EQ(ErrorArgs[1], ValueToText({Auto, 4}, x));
  }
}

TEST(GuardedExp, FaultGivesErrorAndKeepsCallersFlags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  // Stands for a flag the caller already had raised. It must survive the call, while the overflow
  // caused inside must not show afterwards.
  std::feraiseexcept(FE_DIVBYZERO);
  EXPECT_EQ(GuardedExp(1E6L), 1);
  EXPECT_EQ(ErrorState, 317);
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW));

  ErrorState = 0;
  EXPECT_EQ(GuardedExp(-1E6L), 0);  // underflow to 0 is no fault
  EXPECT_EQ(GuardedExp(0), 1);
  EXPECT_EQ(ErrorState, 0);
  // Takes back the flag raised by hand, so that it does not reach later tests in the same process.
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Log10, ExactOnPowersOfTen) {
  EXPECT_EQ(Log10(1000), 3);
  // A result even slightly above 3 would make ceil answer 4, which is why nearly exact is not
  // enough.
  EXPECT_EQ(std::ceil(Log10(1000)), 3);
  EXPECT_EQ(Log10(1E-20L), -20);
  EXPECT_NEAR(double(Log10(2)), 0.30102999566398120, 1E-16);
  // Every power of ten as typed, over the whole range of normal numbers,
  // with its neighbours on either side of the exponent.
  for (int n = -4931; n <= 4932; ++n) {
    int errorPos = 0;
    const Extended power = TextToReal("1E" + std::to_string(n), errorPos);
    ASSERT_EQ(Log10(power), n) << n;
    // Equality is allowed because the logarithm of a direct neighbour can round to n itself; it
    // must just not fall on the wrong side.
    EXPECT_LE(Log10(std::nextafter(power, 0.0L)), n) << n;
    EXPECT_GE(Log10(std::nextafter(power, HUGE_VALL)), n) << n;
  }
}

TEST(MinMaxReal, PickTheSmallerAndLarger) {
  EXPECT_EQ(MinReal(2, 1), 1);
  EXPECT_EQ(MinReal(-1, 1), -1);
  EXPECT_EQ(MaxReal(2, 1), 2);
  EXPECT_EQ(MaxReal(-1, 1), 1);
}

}  // namespace
}  // namespace zol
