// Property-plot points of the ideal gases (Air between 273.15 K and 3000 K)
// and of the psychrometric chart of moist air.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "core/user_interrupt.h"
#include "properties/property_factory.h"
#include "tests/properties/ideal_gas_calls.h"
#include "tests/properties/plot_points_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"

namespace zol {
namespace {

// Runs the PlotPoints operation of air and moist air and checks the isoline values, limits and
// curves it hands back. RunMode and Line pass the fixture's which, n, values, x and y by way of
// the call, so what one mode leaves there is input to the next: the moist-air chart needs mode 50
// first to fill values, and the curve modes then read them. Curves are checked against property
// calls on the same object. Units, ErrorState and the interrupt flag are globals, set before the
// calls that depend on them.
class PlotPointsOf : public test::RecordedWarnings, public test::PlotPointsCall {
 protected:
  PropertyObjectPtr Make(const char* name) {
    PropertyObjectPtr obj = AllocatePropertyObject(FindSubstanceEntry(name, 0));
    EXPECT_NE(obj, nullptr) << name;
    return obj;
  }
};

TEST_F(PlotPointsOf, AirDefaults) {
  PropertyObjectPtr air = Make("AIR");
  const struct {
    std::int32_t mode;
    std::vector<Extended> expected;
    double tolerance;
  } cases[] = {
      {10, {100, 200, 500, 1000}, 1E-15},
      {20, {100, 200, 500, 1000}, 1E-15},
      {60, {100, 200, 500, 1000}, 1E-15},
      {15,
       {0.07840196814L, 0.3180321132L, 1.290075076L, 5.233099532L, 21.22770311L, 86.10869648L},
       1E-9},
      {30, {0, 545.37L, 1090.74L, 1636.11L, 2181.48L, 2726.85L}, 1E-15},
  };
  for (const auto& c : cases) {
    // Zeroed for each mode, so that values left by the previous mode cannot pass for this one's.
    values.fill(0);
    RunMode(*air, c.mode);
    EXPECT_EQ(which, std::int32_t(c.expected.size())) << c.mode;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      // The tolerance is scaled to the 3000 K top of the plot: 1E-15 allows 4E-12 in all, 1E-9
      // about 3E-6.
      EXPECT_NEAR(double(values[i]), double(c.expected[i]), c.tolerance * 3000 + 1E-12)
          << c.mode << " value " << i + 1;
    }
    // RunMode starts both vectors with three sentinels, so empty ones show that the mode cleared
    // them.
    if (c.mode != 15) {
      EXPECT_TRUE(x.empty() && y.empty()) << c.mode;
    }
  }
  // The same object answers in the new pressure unit: 100 kPa must come back as 1.
  UnitSettings.PUnits = baratm;
  RunMode(*air, 10);
  EXPECT_EQ(std::vector<Extended>(values.begin(), values.begin() + 4),
            (std::vector<Extended>{1, 2, 5, 10}));

  // Rounded isentropes: one decimal, equal steps.
  UnitSettings.PUnits = kP;
  for (std::int32_t mode : {25, 35, 45}) {
    RunMode(*air, mode);
    ASSERT_EQ(which, 6);
    const Extended step = values[1] - values[0];
    // Without this, six equal values would pass the equal-step check below.
    EXPECT_NE(step, 0) << mode;
    for (int k = 0; k < 6; ++k) {
      EXPECT_NEAR(double(values[k] * 10), std::round(double(values[k] * 10)), 1E-9) << mode;
      if (k > 0) {
        EXPECT_NEAR(double(values[k] - values[k - 1]), double(step), 1E-12) << mode;
      }
    }
  }
}

TEST_F(PlotPointsOf, AirLines) {
  PropertyObjectPtr air = Make("AIR");
  Line(*air, 11, 0);
  EXPECT_EQ(n, 0);

  Line(*air, 13, 100);
  ASSERT_EQ(n, 48);
  EXPECT_NEAR(double(y[0]), 0, 1E-12);
  // 2726.85 C is 3000 K, the upper end of the plot; y[0] at 0 C is 273.15 K.
  EXPECT_NEAR(double(y[47]), 2726.85, 1E-9);
  for (int k = 1; k < n; ++k) EXPECT_GT(x[k], x[k - 1]);

  // Every point of an isobar at a negative pressure fails: none is drawn.
  Line(*air, 13, -5);
  EXPECT_EQ(n, 0);
  EXPECT_GT(ErrorState, 0);
  ErrorState = 0;

  // An isentrope keeps the points inside the plot's temperatures, whatever
  // the temperature unit.
  const std::pair<UnitType, TUnitType> units[] = {{SI, CF}, {SI, KR}, {Eng, CF}, {Eng, KR}};
  std::int32_t kept = -1;
  for (const auto& [system, tunits] : units) {
    UnitSettings.Units = system;
    UnitSettings.TUnits = tunits;
    // Made again once the units are set, so that the object and its calls share the same settings.
    air = Make("AIR");
    // The isentrope through 3000 K at 100 kPa leaves the plot above 100 kPa.
    Extended Thi = 3000, P = 100;
    // Converts in place from K to the user's unit: in SI with CF, 3000 becomes 2726.85.
    PropResultFromSI(1, Thi);
    PropResultFromSI(2, P);
    const Extended s =
        test::Call(*air, &PropertyObject::Entropy, {{IndicatorT, Thi}, {IndicatorP, P}});
    Line(*air, 36, s);
    EXPECT_GT(n, 0);
    // Fewer than the 48 points of the full isobar above: some were dropped, but not all.
    EXPECT_LT(n, 48);
    which = 1;
    for (int k = 0; k < n; ++k) {
      // x holds specific volume, so s and v together give back the temperature of each kept point.
      const Extended T =
          test::Call(*air, &PropertyObject::Temperature, {{IndicatorS, s}, {IndicatorV, x[k]}});
      Extended kelvin = T;
      PropArgToSI(1, kelvin);
      EXPECT_GE(kelvin, 273.15L - 1E-6L);
      EXPECT_LE(kelvin, 3000 + 1E-6L);
      // Along an isentrope temperature rises with pressure, so a point above P would be hotter
      // than 3000 K.
      EXPECT_LE(y[k], P * (1 + 1E-12L));
    }
    if (system == SI && tunits == CF) kept = n;
  }
  EXPECT_GT(kept, 0);
}

TEST_F(PlotPointsOf, ChartDefaultsAndLimits) {
  PropertyObjectPtr moist = Make("AIRH2O");
  RunMode(*moist, 50);
  EXPECT_EQ(which, 6);
  const Extended si[] = {10, 15, 20, 25, 30, 35};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(double(values[i]), double(si[i]), 1E-12);
  // Elements 7, 8 and 9 hold the chart's lowest temperature, highest temperature and total
  // pressure.
  EXPECT_NEAR(double(values[7]), 0, 1E-12);
  EXPECT_NEAR(double(values[8]), 40, 1E-12);
  EXPECT_NEAR(double(values[9]), 101.3, 1E-12);

  const struct {
    TUnitType tunits;
    Extended top;
    std::int32_t which;
  } limits[] = {{CF, 110, -1}, {CF, 40, 2}, {KR, 383.15L, -1}, {KR, 313.15L, 2}};
  for (const auto& c : limits) {
    UnitSettings.TUnits = c.tunits;
    values[8] = c.top;
    values[9] = 101.3L;
    // Zero is neither answer: the mode must write 2 for limits that stand or -1 for refused ones.
    // At 110 C (383.15 K) water's saturation pressure exceeds 101.3 kPa, so that chart is refused.
    which = 0;
    RunMode(*moist, 1);
    EXPECT_EQ(which, c.which) << double(c.top);
  }

  UnitSettings.TUnits = CF;
  UnitSettings.Units = Eng;
  moist = Make("AIRH2O");
  RunMode(*moist, 50);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(double(values[i]), 40 + 10 * i, 1E-9);

  // In English units the chart's pressure is in psia: water at 130 F boils
  // at about 2.2 psia, so a 14.7 psia chart up to 130 F stands.
  const struct {
    Extended top;
    std::int32_t which;
  } english[] = {{130, 2}, {220, -1}};
  // At 14.7 psia water boils near 212 F, so a top of 220 F is refused.
  for (const auto& c : english) {
    values[8] = c.top;
    values[9] = 14.7L;
    which = 0;
    RunMode(*moist, 1);
    EXPECT_EQ(which, c.which) << double(c.top);
  }
}

TEST_F(PlotPointsOf, ChartLines) {
  PropertyObjectPtr moist = Make("AIRH2O");
  RunMode(*moist, 50);
  RunMode(*moist, 51);
  ASSERT_EQ(n, 19);
  for (int i = 0; i < 19; ++i) {
    EXPECT_NEAR(double(x[i]), i * 40.0 / 18, 1E-12);
    // The curve is saturated air, relative humidity 1, and must equal HumRat exactly. Its 19
    // points lie 40/18 = 2.22 C apart, so x[18] is 40.
    const Extended w = test::Call(*moist, &PropertyObject::HumRat,
                                  {{IndicatorT, x[i]}, {IndicatorP, 101.3L}, {IndicatorR, 1}});
    EXPECT_EQ(y[i], w) << i;
  }

  // which counts from 1, so 3 picks values[2].
  which = 3;  // wet bulb 20 C
  values[2] = 20;
  RunMode(*moist, 53);
  ASSERT_GT(n, 1);
  const Extended w20 = test::Call(*moist, &PropertyObject::HumRat,
                                  {{IndicatorR, 1}, {IndicatorT, 20}, {IndicatorP, 101.3L}});
  EXPECT_EQ(x[0], 20);
  EXPECT_EQ(y[0], w20);
  for (int i = 2; i < n; ++i) EXPECT_GT(x[i], x[i - 1]);
  // Only the last point may lie more than 10 degrees beyond the chart's top.
  EXPECT_LE(x[n - 2], values[8] + 10);
}

TEST_F(PlotPointsOf, InterruptEndsAnIdealGasLine) {
  PropertyObjectPtr air = Make("AIR");
  static std::uint32_t now = 0;
  // Each reading of the clock moves it on by 300 ticks, so the test needs no real waiting.
  test::UseTickFunction([] { return now += 300; });
  test::FakeUI().interruptAfterPolls = 10;
  Line(*air, 16, 1);
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  // The points found before the interrupt are kept, so the line is cut short and not discarded.
  EXPECT_GT(n, 0);
  EXPECT_LT(n, 48);
  ErrorState = 0;
  // The request and the fake's poll count outlive this test, so both are put back for later ones.
  InterruptRequested = false;
  test::FakeUI().interruptAfterPolls = -1;
}

}  // namespace
}  // namespace zol
