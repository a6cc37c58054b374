// Property-plot points of steam on its NBS/NRC equation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "core/user_interrupt.h"
#include "properties/idealgas_steam_air/steam_saturation.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"
#include "properties/property_factory.h"
#include "tests/properties/ideal_gas_calls.h"
#include "tests/properties/plot_points_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"

namespace zol {
namespace {

using test::NearRelative;

// Fixture that runs the plot calls on a steam object. SetUp lets RecordedWarnings prepare first
// and then allocates the object. Run and Line pass it on, and the tests read the results from
// which, values, n, x and y. Line names its base explicitly because the two-argument Line here
// hides the inherited one.
class SteamPlotPoints : public test::RecordedWarnings, public test::PlotPointsCall {
 protected:
  void SetUp() override {
    RecordedWarnings::SetUp();
    steam = AllocatePropertyObject(FindSubstanceEntry("STEAM", 0));
    ASSERT_NE(steam, nullptr);
  }
  void Run(std::int32_t mode) { RunMode(*steam, mode); }
  void Line(std::int32_t mode, Extended value) { PlotPointsCall::Line(*steam, mode, value); }

  PropertyObjectPtr steam;
};

TEST_F(SteamPlotPoints, Values) {
  const struct {
    std::int32_t mode;
    std::vector<Extended> expected;
    double tolerance;
  } cases[] = {
      {1, {18, 373.984L, 22064, 0.0031059L}, 1E-15},
      {60, {19857.6L, 733.3047624L, 27.07960048L, 1}, 1E-9},
      {25, {5, 5.4L, 5.8L, 6.2L}, 1E-15},
      {35, {5, 5.4L, 5.8L, 6.2L}, 1E-15},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so that a number left by the case before cannot pass for a result.
    values.fill(0);
    Run(c.mode);
    EXPECT_EQ(which, std::int32_t(c.expected.size())) << c.mode;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_TRUE(NearRelative(values[i], c.expected[i], c.tolerance))
          << c.mode << " value " << i + 1 << ": " << double(values[i]);
    }
    EXPECT_TRUE(x.empty() && y.empty()) << c.mode;
  }
  const Extended fractions[] = {0.1L, 0.35L, 0.6L, 0.9L};
  // Mode 10 takes its input from values and overwrites it with the result. A fraction runs from
  // 647.134 K down to 273.16 K: 0.1 gives 647.134 - 0.1 * 373.974 = 609.7366 K. The factor 1000
  // turns MPa into kPa.
  for (int i = 0; i < 4; ++i) values[i] = fractions[i];
  Run(10);
  for (int i = 0; i < 4; ++i) {
    const Extended expected =
        1000 * SteamVapourPressure(647.134L - fractions[i] * (647.134L - 273.16L));
    EXPECT_TRUE(NearRelative(values[i], expected, 1E-15)) << i;
  }

  UnitSettings.Units = Eng;
  // Allocated again after the change of units, so that both modes run on an object created under
  // Eng.
  steam = AllocatePropertyObject(FindSubstanceEntry("STEAM", 0));
  const Extended english[] = {1.2L, 1.3L, 1.4L, 1.5L};
  for (std::int32_t mode : {25, 35}) {
    Run(mode);
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(NearRelative(values[i], english[i], 1E-15)) << mode << " " << i;
  }
}

TEST_F(SteamPlotPoints, Lines) {
  Line(13, 100);
  ASSERT_EQ(n, 22);
  const Extended Tsat = SteamSaturationTemperature(100) - 273.15L;
  EXPECT_NEAR(double(y[0]), double(Tsat), 1E-6);
  EXPECT_NEAR(double(y[1]), double(Tsat), 1E-6);
  EXPECT_NEAR(double(y[21]), 673.1632, 1E-3);

  // 30000 kPa lies above the critical 22064 kPa, so there is no saturation temperature to start
  // from. This line begins at the 673.1632 C where the 100 kPa line ended, and x must fall
  // strictly from point to point.
  Line(13, 30000);
  ASSERT_GT(n, 1);
  EXPECT_NEAR(double(y[0]), 673.1632, 1E-3);
  for (int k = 1; k < n; ++k) EXPECT_LT(x[k], x[k - 1]);

  Line(33, 100);
  ASSERT_EQ(n, 47);
  EXPECT_EQ(y[16], y[17]);

  Line(14, 0.5L);
  ASSERT_EQ(n, 22);
  EXPECT_NEAR(double(y[0]), 355.2853, 1E-9);
  EXPECT_NEAR(double(y[21]), 0.01, 1E-9);

  // The last of the 18 points ends at 373.984 C, the temperature mode 1 gives as its second value.
  Line(11, 0);
  ASSERT_EQ(n, 18);
  EXPECT_EQ(x[17], 4.4298L);
  EXPECT_NEAR(double(y[17]), 373.984, 1E-12);

  for (std::int32_t mode : {12, 21, 22, 31, 32, 41, 42, 61, 62}) {
    Line(mode, 0);
    EXPECT_GE(n, 13) << mode;
  }
}

// Lines whose points are all stored keep their length when the states fail:
// each failed point holds the failure fill.
TEST_F(SteamPlotPoints, StoredFailuresHoldTheFailureFill) {
  const struct {
    std::int32_t mode;
    Extended value;
    std::int32_t points;
  } lines[] = {{13, -5, 22}, {23, -5, 12}, {33, -300, 47}};
  for (const auto& line : lines) {
    Line(line.mode, line.value);
    // Asserted rather than expected, because the loop below indexes x up to n.
    ASSERT_EQ(n, line.points) << line.mode;
    for (int k = 0; k < n; ++k) EXPECT_EQ(x[k], 999) << line.mode << " " << k;
    ErrorState = 0;
  }
}

TEST_F(SteamPlotPoints, UnlistedModesTouchNothing) {
  for (std::int32_t mode : {50, 53, 71, 2, 17, 65}) {
    which = 2;
    values.fill(5);
    Run(mode);
    EXPECT_EQ(which, 2) << mode;
    // The test sets only which and values; n and x must still hold what they were preset to.
    EXPECT_EQ(n, -7) << mode;
    EXPECT_EQ(values[0], 5) << mode;
    EXPECT_EQ(x, std::vector<Extended>(3, test::PlotSentinel)) << mode;
  }
}

TEST_F(SteamPlotPoints, InterruptEndsTheLine) {
  // Static, so that the lambda can use it without a capture. Each reading moves the clock on by
  // 300, so time passes without waiting.
  static std::uint32_t now = 0;
  test::UseTickFunction([] { return now += 300; });
  test::FakeUI().interruptAfterPolls = 10;
  Line(33, 100);
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_GT(n, 0);
  // The same call gives 47 points when left to finish, so a smaller count shows that it was cut
  // short.
  EXPECT_LT(n, 47);
  ErrorState = 0;
  InterruptRequested = false;
  test::FakeUI().interruptAfterPolls = -1;
}

}  // namespace
}  // namespace zol
