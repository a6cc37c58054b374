// Property-plot points of Martin-Hou fluids: R11 without plot bounds, R14
// whose vapour pressure at the lowest temperature is above one atmosphere,
// the zeotropic blend R407C and the fitted Ammonia_mh.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/message_ids.h"
#include "core/substance_table.h"
#include "core/user_interrupt.h"
#include "properties/property_factory.h"
#include "properties/refrigerants_brines/martin_hou_fluid.h"
#include "tests/properties/refrigerants_brines/martin_hou_fixture.h"
#include "tests/properties/plot_points_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"

namespace zol {
namespace {

using test::NearRelative;

// Tests property-plot modes end to end: Make builds a fluid by its table name, RunMode runs one
// mode on it, and the results are read from the shared members which, values, n, x and y. Curve
// modes also take input through which and values[0], so a test sets these again before each such
// run.
class MartinHouPlotPoints : public test::MartinHouCalls, public test::PlotPointsCall {
 protected:
  PropertyObjectPtr Make(const char* name) {
    PropertyObjectPtr obj = AllocatePropertyObject(FindSubstanceEntry(name, 0));
    // EXPECT is needed here because the ASSERT macros return void and cannot stand in a function
    // that returns a value.
    EXPECT_NE(obj, nullptr) << name;
    return obj;
  }
};

TEST_F(MartinHouPlotPoints, R11Defaults) {
  PropertyObjectPtr r11 = Make("R11");
  const struct {
    std::int32_t mode;
    std::int32_t which;
    std::vector<std::pair<int, Extended>> expected;  // position from 1, value
    // Relative, not absolute. The mode 15 values grow by a constant factor from the second on:
    // 0.40189 / 0.21265 = 1.89, and 2.71278 / 1.43542 = 1.89.
    double tolerance;
  } cases[] = {
      {1, 4, {{1, 137.38L}, {2, 198}, {3, 4407.791348L}, {4, 0.2792329648L}}, 1E-9},
      {10, 4, {{1, 1730.242469L}, {2, 507.8072752L}, {3, 87.19611707L}, {4, 5.180816597L}}, 1E-9},
      {60, 6, {{1, 3967.012214L}, {6, 5.180816597L}}, 1E-9},
      {15,
       6,
       {{1, 0.05953884668L},
        {2, 0.2126531534L},
        {3, 0.4018903072L},
        {4, 0.7595270345L},
        {5, 1.435419829L},
        {6, 2.712780445L}},
       1E-8},
  };
  for (const auto& c : cases) {
    // Cleared so that a result left by the previous mode cannot pass for this one's.
    values.fill(0);
    RunMode(*r11, c.mode);
    EXPECT_EQ(which, c.which) << c.mode;
    for (const auto& [position, value] : c.expected) {
      EXPECT_TRUE(NearRelative(values[position - 1], value, c.tolerance))
          << c.mode << " value " << position << ": " << double(values[position - 1]);
    }
    // These modes return values only, so the point count must still hold its preset -7.
    EXPECT_EQ(n, -7);
    if (c.mode == 1 || c.mode == 15) {
      EXPECT_TRUE(Untouched()) << c.mode;
    } else {
      EXPECT_TRUE(x.empty()) << c.mode;
    }
  }
  // Rounded isentropes: one decimal, equal steps.
  for (std::int32_t mode : {25, 35, 45}) {
    RunMode(*r11, mode);
    const Extended step = values[1] - values[0];
    for (int k = 0; k < which; ++k) {
      if (k > 0) {
        EXPECT_NEAR(double(values[k] - values[k - 1]), double(step), 1E-12) << mode;
      }
    }
    // One decimal means that ten times the value is a whole number; with equal steps checked
    // above, the first value fixes the grid.
    EXPECT_NEAR(double(values[0] * 10), std::round(double(values[0] * 10)), 1E-9) << mode;
  }
}

TEST_F(MartinHouPlotPoints, R11SaturationLines) {
  PropertyObjectPtr r11 = Make("R11");
  RunMode(*r11, 11);
  ASSERT_EQ(n, 35);
  // -39.81666667 C is 420 R: (273.15 - 39.81666667) * 1.8.
  EXPECT_TRUE(NearRelative(y[0], -39.81666667L, 1E-9));
  // The last point stops 0.001 R short of the critical temperature, at about 197.99944 C.
  EXPECT_NEAR(double(y[34]), 198 - 0.001 / 1.8, 1E-9);

  RunMode(*r11, 21);
  ASSERT_EQ(n, 34);
  EXPECT_NEAR(double(y[33]), 198, 1E-12);
  EXPECT_TRUE(NearRelative(x[33], r11->v_crit(), 1E-15));

  RunMode(*r11, 41);
  ASSERT_EQ(n, 34);
  // Copied before the next run, which shares values. Mode 42 must start at exactly the enthalpy
  // where mode 41 ended, at the critical pressure, so the two lines join without a gap.
  const Extended h34 = values[9];
  EXPECT_EQ(x[33], h34);
  RunMode(*r11, 42);
  ASSERT_GE(n, 33);
  EXPECT_LE(n, 35);
  EXPECT_EQ(x[0], h34);
  EXPECT_TRUE(NearRelative(y[0], 4407.791348L, 1E-9));
  for (std::int32_t mode : {12, 22, 31, 32, 62}) {
    RunMode(*r11, mode);
    EXPECT_GE(n, 33) << mode;
  }
}

TEST_F(MartinHouPlotPoints, R11Curves) {
  PropertyObjectPtr r11 = Make("R11");
  const struct {
    std::int32_t mode;
    Extended value;
    // Equal bounds demand an exact count; a minimum of 1 lets a curve lose points but not all of
    // them.
    std::int32_t minPoints, maxPoints;
  } cases[] = {
      {13, 100, 32, 32}, {13, 6000, 1, 32}, {63, 100, 1, 32},  {23, 100, 32, 32},
      {33, 100, 40, 40}, {43, 250, 1, 40},  {16, 0.2L, 1, 32}, {14, 0.5L, 1, 33},
      {34, 0.5L, 1, 42}, {64, 0.5L, 1, 33}, {36, 1.0L, 1, 42}, {46, 1.0L, 1, 42},
  };
  for (const auto& c : cases) {
    which = 1;
    values.fill(0);
    values[0] = c.value;
    RunMode(*r11, c.mode);
    EXPECT_GE(n, c.minPoints) << c.mode;
    EXPECT_LE(n, c.maxPoints) << c.mode;
  }
  // The P-v isotherm crosses the dome at one pressure.
  which = 1;
  values[0] = 100;
  RunMode(*r11, 33);
  // Points 17 and 18 share a pressure while the volume grows: the flat step across the dome.
  EXPECT_EQ(y[16], y[17]);
  EXPECT_LT(x[16], x[17]);
}

TEST_F(MartinHouPlotPoints, BoundsAndBlends) {
  PropertyObjectPtr r14 = Make("R14");
  RunMode(*r14, 10);
  EXPECT_TRUE(NearRelative(values[3], 121.9414594L, 1E-9));
  RunMode(*r14, 31);
  ASSERT_GT(n, 0);
  EXPECT_TRUE(NearRelative(y[0], 101.3206143L, 1E-9));

  // R407C's own lowest plot pressure, 2 psia, starts its pressure lines.
  PropertyObjectPtr r407c = Make("R407C");
  RunMode(*r407c, 31);
  ASSERT_GT(n, 0);
  // An exact 2 psia would be 13.78951 kPa, which this tolerance rejects, so don't replace the
  // number with a plain conversion.
  EXPECT_TRUE(NearRelative(y[0], 13.78511759L, 1E-9));
  RunMode(*r407c, 11);
  ASSERT_EQ(n, 35);
  const Extended Tc = r407c->T_crit();
  // The blend's line ends 1 R lower than R11's, 1.001 R or about 0.556 K below critical.
  EXPECT_NEAR(double(y[34]), double(Tc - 1.001L / 1.8L), 1E-9);

  PropertyObjectPtr ammonia = Make("AMMONIA_MH");
  RunMode(*ammonia, 11);
  ASSERT_GT(n, 0);
  EXPECT_NEAR(double(y[0]), -73.15, 1E-9);
}

TEST_F(MartinHouPlotPoints, UnlistedModesTouchNothing) {
  PropertyObjectPtr r11 = Make("R11");
  for (std::int32_t mode : {50, 70, 71, 65, 99, 5}) {
    // Preset to values that a mode writing its results would be likely to disturb.
    which = 2;
    values.fill(3);
    RunMode(*r11, mode);
    EXPECT_EQ(which, 2) << mode;
    EXPECT_EQ(n, -7) << mode;
    EXPECT_EQ(values[0], 3) << mode;
    EXPECT_TRUE(Untouched()) << mode;
  }
}

// A saturation point that cannot be fixed gives up after its retries, and
// the line goes on.
TEST_F(MartinHouPlotPoints, SaturationRetriesAreBounded) {
  PropertyObjectPtr r11 = Make("R11");
  static_cast<MartinHouFluid&>(*r11).PlotTMin = 5;  // far below the equation
  RunMode(*r11, 11);
  // The same count as with the normal lower limit, so failed points do not shorten the line.
  EXPECT_EQ(n, 35);
}

TEST_F(MartinHouPlotPoints, InterruptEndsTheIsotherm) {
  PropertyObjectPtr r11 = Make("R11");
  // Static, so the lambda can use it without a capture; each reading moves the clock on by 300
  // without waiting.
  static std::uint32_t now = 0;
  test::UseTickFunction([] { return now += 300; });
  test::FakeUI().interruptAfterPolls = 10;
  which = 1;
  values[0] = 100;
  RunMode(*r11, 33);
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_GT(n, 0);
  // Uninterrupted, this isotherm has 40 points, so fewer shows that it stopped early, with the
  // points already found kept.
  EXPECT_LT(n, 40);
  ErrorState = 0;
  InterruptRequested = false;
  // The interrupt state is shared beyond this test. The checks above are EXPECTs, so a failure
  // still reaches this cleanup.
  test::FakeUI().interruptAfterPolls = -1;
}

}  // namespace
}  // namespace zol
