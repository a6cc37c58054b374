#include "plot/axis_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zol {
namespace {

// Every example the plot set-ups, the X-Y-Z set-up, the property plots and
// the curves that follow tables give, checked against an independent
// implementation of the rounding.  digits -1: the example gives none.
struct RoundingCase {
  Extended dataMin, dataMax;
  bool log;
  Extended min, max;
  int ticks;
  int digits;
};

TEST(AxisLimitsTest, RoundsEveryExampleOfThePlotSetUps) {
  const RoundingCase cases[] = {
      {2.2L, 6.1L, false, 2, 6.5L, 9, -1},
      {-3.7L, 12.4L, false, -5, 12.5L, 5, -1},  // interval 3.5
      {0.012L, 0.087L, false, 0.01L, 0.09L, 8, -1},
      {0.3L, 7.2L, false, 0, 8, 8, -1},
      {0, 1, false, 0, 1, 5, 2},
      {0.3L, 7.9L, false, 0, 8, 8, 1},
      {12, 87, false, 10, 90, 8, 0},
      {-3.2L, 4.1L, false, -4, 5, 9, 1},
      {0.3L, 7.3L, false, 0, 8, 8, 1},
      {0, 100, false, 0, 100, 5, 0},
      {0, 0.15L, false, 0, 0.16L, 8, 2},  // digits before the trimming
      {-3.5L, 2, false, -4, 2, 6, -1},
      {12.3L, 87.6L, false, 10, 90, 8, 0},
      {1, 25, false, 0, 25, 5, -1},  // a data extreme on a tick: trimmed
      {5, 5, false, 4.5L, 5.5L, 5, -1},
      {0.05L, 730, true, 0.01L, 1000, 5, 0},
      {0.5L, 300, true, 0.1L, 1000, 5, 0},
      {0.02L, 350, true, 0.01L, 1000, 5, 0},
  };
  for (const RoundingCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (double)c.dataMin << " .. " << (double)c.dataMax << (c.log ? " log" : ""));
    const RoundedAxis axis = RoundAxisLimits(c.dataMin, c.dataMax, c.log);
    ASSERT_TRUE(axis.Usable);
    EXPECT_NEAR((double)axis.Min, (double)c.min, 1E-12);
    EXPECT_NEAR((double)axis.Max, (double)c.max, 1E-12);
    EXPECT_EQ(axis.MajorTicks, c.ticks);
    if (c.digits >= 0) {
      EXPECT_EQ(axis.Digits, c.digits);
    }
  }
}

// Negative data round as the mirror image of positive ones: a tie on a
// negative tick is trimmed too, and equal negative values widen outward.
TEST(AxisLimitsTest, NegativeRangesMirrorPositiveOnes) {
  const struct {
    Extended dataMin, dataMax, min, max;
    int ticks;
  } cases[] = {
      {1, 25, 0, 25, 5},     {-25, -1, -25, 0, 5},  {5, 30, 5, 30, 5},
      {-30, -5, -30, -5, 5}, {5, 5, 4.5L, 5.5L, 5}, {-5, -5, -5.5L, -4.5L, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (double)c.dataMin << " .. " << (double)c.dataMax);
    const RoundedAxis axis = RoundAxisLimits(c.dataMin, c.dataMax, false);
    EXPECT_NEAR((double)axis.Min, (double)c.min, 1E-12);
    EXPECT_NEAR((double)axis.Max, (double)c.max, 1E-12);
    EXPECT_EQ(axis.MajorTicks, c.ticks);
  }
}

// Data on a power of ten reach one decade beyond it at every exponent, not
// as the last bits of the powers happen to fall.
TEST(AxisLimitsTest, LogarithmicDataOnAPowerOfTenRoundAlike) {
  for (int e = -12; e <= 12; ++e) {
    SCOPED_TRACE(e);
    const Extended power = std::stold("1E" + std::to_string(e));
    const RoundedAxis low = RoundAxisLimits(power, power * 5, true);
    EXPECT_NEAR((double)(low.Min / power), 0.1, 1E-12);
    const RoundedAxis high = RoundAxisLimits(power / 5, power, true);
    EXPECT_NEAR((double)(high.Max / power), 10, 1E-12);
  }
}

TEST(AxisLimitsTest, LogarithmicAxisWithoutPositiveDataKeepsItsLimits) {
  EXPECT_FALSE(RoundAxisLimits(-7, -2, true).Usable);
  // A minimum not above 0 goes down the decades, never to 0.
  const RoundedAxis axis = RoundAxisLimits(-1, 50, true);
  EXPECT_GT(axis.Min, 0);
  EXPECT_LE(axis.Min, 1E-6L);
  EXPECT_EQ(axis.Max, 100);
}

TEST(AxisLimitsTest, HugeStepsShowThreeDigitsAndRangesWithoutStepStayFinite) {
  EXPECT_EQ(RoundAxisLimits(0, 4E7L, false).Digits, 3);
  const RoundedAxis marker = RoundAxisLimits(-5E3998L, 5E3998L, false);
  EXPECT_GE(marker.MajorTicks, 3);
  EXPECT_LE(marker.MajorTicks, 10);
}

}  // namespace
}  // namespace zol
