// Property-plot points of Helmholtz fluids, against values computed apart
// from the program: water on IAPWS-95 (its saturated states by phase
// equilibrium, 25 digits in Python, mpmath; its default isobars and
// isotherms by its ancillaries), n-Nonane and n-Decane for the default P-h
// isentropes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/substance_table.h"
#include "core/user_interrupt.h"
#include "core/windows/warnings_window.h"
#include "properties/helmholtz/helmholtz_fluid.h"
#include "properties/property_factory.h"
#include "tests/properties/plot_points_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

using test::NearRelative;

// Fixture around one water object. The inherited call supplies which, n, values, x and y: a test
// sets the inputs, goes through Run or Curve, and then reads the results from the same members.
class HelmholtzPlotPoints : public ::testing::Test, public test::PlotPointsCall {
 protected:
  void SetUp() override {
    // Registered before the fluid is made. The fixture never clears the record, so a warning
    // raised while making the fluid would fail the first Run.
    SetWindow<WarningsWindow>(&warnings);
    water = Make("STEAM_IAPWS");
  }
  // The window is a member and dies with the fixture, so the global pointer must be dropped here.
  // ErrorState is not reset: a test that provokes an error clears it itself.
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  PropertyObjectPtr Make(const char* name) {
    PropertyObjectPtr obj = AllocatePropertyObject(FindSubstanceEntry(name, 0));
    // EXPECT, because ASSERT needs a function that returns void.
    EXPECT_NE(obj, nullptr) << name;
    return obj;
  }
  // The cast is unchecked, so the name given to Make must belong to a Helmholtz fluid.
  HelmholtzFluid& Fluid(PropertyObjectPtr& obj) { return static_cast<HelmholtzFluid&>(*obj); }

  // Runs a mode: the fluid leaves plot mode and adds no warning.
  void Run(PropertyObjectPtr& obj, std::int32_t mode) {
    RunMode(*obj, mode);
    EXPECT_FALSE(Fluid(obj).PlotMode) << mode;
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(warnings.lines.empty()) << mode << ": " << warnings.lines.front();
  }
  // Asks for one curve, with its constant property in values[0] and the other slots zeroed so that
  // nothing carries over from an earlier call.
  void Curve(PropertyObjectPtr& obj, std::int32_t mode, Extended v) {
    which = 1;
    values.fill(0);
    values[0] = v;
    Run(obj, mode);
    // A failed ASSERT leaves only Curve, not the test, so callers assert n themselves before they
    // index x and y.
    ASSERT_EQ(x.size(), std::size_t(n));
  }

  test::RecordingWarningsWindow warnings;
  PropertyObjectPtr water;
};

TEST_F(HelmholtzPlotPoints, DefaultValues) {
  // Mode 60 shows the pattern of a default set: it starts at 0.9 * 22064 = 19857.6, and each value
  // is the one before divided by about 5.62, down to 3.5367.
  const struct {
    std::int32_t mode;
    std::vector<Extended> in;  // values on entry, from values[1]
    std::int32_t which;
    std::vector<Extended> expected;
    double tolerance;
    bool emptied;  // X and Y set to nothing, else untouched
  } cases[] = {
      {1, {}, 4, {18.015268L, 373.946L, 22064, 0.0031055900621118L}, 1E-12, false},
      {10, {}, 4, {12950.89168L, 3575.39311L, 572.6321422L, 31.52339506L}, 1E-9, true},
      {60,
       {},
       6,
       {19857.6L, 3532.331734L, 628.3421703L, 111.7714622L, 19.88225581L, 3.536717587L},
       1E-9,
       true},
      {30,
       {0.2L, 0.4L, 0.6L, 1},
       4,
       {247.9896567L, 163.1488062L, 103.9522454L, 26.85L},
       1E-6,
       true},
      {15,
       {},
       6,
       {0.00584233861873L, 0.110078600791L, 0.477816330271L, 2.07404930507L, 9.00279092054L,
        39.0782630678L},
       1E-9,
       false},
      {25, {}, 4, {5.3L, 5.5L, 5.7L, 5.9L}, 1E-15, true},
      {35, {}, 4, {4.8L, 5.9L, 7.0L, 8.1L}, 1E-15, true},
      {45, {}, 5, {5.7L, 6.4L, 7.1L, 7.8L, 8.5L}, 1E-15, true},
  };
  for (const auto& c : cases) {
    values.fill(0);
    for (std::size_t i = 0; i < c.in.size(); ++i) values[i] = c.in[i];
    Run(water, c.mode);
    EXPECT_EQ(which, c.which) << c.mode;
    // A call for default values leaves n as it was, just as the unlisted modes do.
    EXPECT_EQ(n, -7) << c.mode;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_TRUE(NearRelative(values[i], c.expected[i], c.tolerance))
          << c.mode << " value " << i + 1 << ": " << double(values[i]);
    }
    if (c.emptied) {
      EXPECT_TRUE(x.empty() && y.empty()) << c.mode;
    } else {
      EXPECT_TRUE(Untouched()) << c.mode;
    }
  }
}

TEST_F(HelmholtzPlotPoints, SubcriticalIsobarStartsSaturated) {
  Curve(water, 13, 100);
  ASSERT_EQ(n, 30);
  EXPECT_TRUE(NearRelative(y[0], 99.6059288971L, 1E-9));
  // The first two points are saturated liquid and vapour: one temperature, two entropies.
  EXPECT_EQ(y[0], y[1]);
  EXPECT_TRUE(NearRelative(x[0], 1.30275810664L, 1E-9));
  EXPECT_TRUE(NearRelative(x[1], 7.35884894687L, 1E-9));
  EXPECT_NEAR(double(y[29]), 626.85, 0.01);
  // Starts at 2 because points 0 and 1 were compared with their own values above.
  for (int k = 2; k < n; ++k) EXPECT_GT(x[k], x[k - 1]);
}

TEST_F(HelmholtzPlotPoints, SupercriticalIsobarFallsFromThi) {
  // 30000 kPa lies above the critical 22064 kPa, so this isobar has no saturated pair to start
  // from.
  Curve(water, 13, 30000);
  ASSERT_EQ(n, 30);
  EXPECT_NEAR(double(y[0]), 626.85, 1E-6);
  EXPECT_TRUE(NearRelative(x[0], 6.33127405586L, 1E-9));
  for (int k = 1; k < n; ++k) EXPECT_LT(y[k], y[k - 1]);
  // The last entropy lies 1.001 times the step past the liquid end.
  const Extended s0 = 2.81603915095L;
  // In numbers: 6.331274 - 3.515235 * 1.001 = 2.812524, about 0.0035 below s0, which the tolerance
  // can tell from s0 itself.
  EXPECT_TRUE(NearRelative(x[29], x[0] + (s0 - x[0]) * 1.001L, 1E-6));
}

TEST_F(HelmholtzPlotPoints, SaturationLines) {
  Curve(water, 12, 0);
  ASSERT_EQ(n, 34);
  // The line stops 1E-6 short of the critical temperature; the tolerance is tight enough to notice
  // if it did not.
  EXPECT_NEAR(double(y[0]), 373.946 - 1E-6, 1E-9);
  EXPECT_TRUE(NearRelative(y[33], 15.28013333L, 1E-9));

  Curve(water, 31, 0);
  ASSERT_EQ(n, 36);
  EXPECT_TRUE(NearRelative(y[0], 3.536717587L, 1E-9));
  EXPECT_TRUE(NearRelative(x[0], 0.00100349905587L, 1E-9));
  const Extended top[] = {16488.51157L, 18495.6874L,  20056.82416L,
                          21171.92185L, 21840.98046L, 22064 - 1E-6L};
  // The gaps to the critical pressure shrink as squares: 25, 16, 9, 4 and 1 times 223.02 kPa, then
  // only the last 1E-6.
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(NearRelative(y[30 + k], top[k], 1E-9)) << k;
}

TEST_F(HelmholtzPlotPoints, IsothermCrossesTheDome) {
  Curve(water, 33, 100);
  ASSERT_EQ(n, 76);
  // Ten times the critical pressure. Points 0 to 15 are compressed liquid, 16 and 17 the saturated
  // pair, and 18 to 75 vapour.
  EXPECT_TRUE(NearRelative(y[0], 220640, 1E-12));
  EXPECT_TRUE(NearRelative(y[16], 101.4179938L, 1E-6));
  EXPECT_EQ(y[16], y[17]);
  EXPECT_LT(x[16], x[17]);
  EXPECT_TRUE(NearRelative(y[18], 99.64233261L, 1E-6));
  EXPECT_TRUE(NearRelative(y[75], 3.536717587L, 1E-9));
}

TEST_F(HelmholtzPlotPoints, QualityLineLosesStatesAboveTc) {
  Curve(water, 14, 0.5L);
  ASSERT_EQ(n, 18);
  // From 366.85 to 26.85 C, 17 gaps average 20 K; one more such step up would be 386.85 C, above
  // the critical 373.946 C.
  EXPECT_NEAR(double(y[0]), 366.85, 1E-9);
  EXPECT_NEAR(double(y[17]), 26.85, 1E-9);
}

TEST_F(HelmholtzPlotPoints, FailuresEndTheCurveWithTheError) {
  // Quality 0.4 at 0.1 kPa lies below Tmin: no points at all.
  Curve(water, 63, 0.1L);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(x.empty());
  EXPECT_GT(ErrorState, 0);

  // A P-h isotherm outside the equation's range is refused before any point.
  ErrorState = 0;
  which = 1;
  values[0] = 5000;
  // Run and not Curve: a refused call sets n to 0 but leaves x and y alone, so Curve's size check
  // does not apply. 5000 C is 5273.15 K, beyond the 5000 K limit.
  Run(water, 43);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(Untouched());
  EXPECT_EQ(ErrorState, ErrTemperatureOutOfRange);
  EXPECT_EQ(ErrorArgs[1], "273.1 < T [K] < 5000");
  ErrorState = 0;
}

TEST_F(HelmholtzPlotPoints, UnlistedModesTouchNothing) {
  for (std::int32_t mode : {50, 51, 52, 53, 5, 75, 77, 98}) {
    // Marker values, so that any write by the mode shows.
    which = 3;
    values.fill(4);
    Run(water, mode);
    EXPECT_EQ(which, 3) << mode;
    EXPECT_EQ(n, -7) << mode;
    EXPECT_EQ(values, (std::array<Extended, 10>{4, 4, 4, 4, 4, 4, 4, 4, 4, 4})) << mode;
    EXPECT_TRUE(Untouched()) << mode;
  }
}

// n-Nonane starts its default P-h isentropes 0.2 lower on half the rounded
// step; n-Decane keeps the rounded values.
TEST_F(HelmholtzPlotPoints, NonaneIsentropesStartLower) {
  PropertyObjectPtr nonane = Make("N-NONANE");
  Run(nonane, 45);
  const Extended expected[] = {0.8L, 0.95L, 1.1L, 1.25L, 1.4L};
  // The rounded values would start at 1.0 with a step of 0.3: 1.0 - 0.2 = 0.8, and 0.3 / 2 = 0.15.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(NearRelative(values[i], expected[i], 1E-15)) << i;

  PropertyObjectPtr decane = Make("N-DECANE");
  Run(decane, 45);
  const Extended step = values[1] - values[0];
  EXPECT_GT(step, 0);
  // No reference values here, only the form: even positive steps from a start that is a whole
  // number of tenths.
  for (int i = 2; i < 5; ++i) EXPECT_NEAR(double(values[i] - values[i - 1]), double(step), 1E-12);
  EXPECT_NEAR(double(values[0] * 10), std::round(double(values[0] * 10)), 1E-9);
}

TEST_F(HelmholtzPlotPoints, InterruptEndsTheCurveWithItsPoints) {
  // Static, so that the lambda can use it without a capture.
  static std::uint32_t now = 0;
  test::UseTickFunction([] { return now += 300; });  // every poll looks
  test::FakeUI().interruptAfterPolls = 40;
  Curve(water, 33, 100);
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_GT(n, 0);
  // The same curve has 76 points when it runs to its end.
  EXPECT_LT(n, 76);
  EXPECT_FALSE(Fluid(water).PlotMode);
  // These globals outlive the test; left set, they would carry the cancellation into the next one.
  ErrorState = 0;
  InterruptRequested = false;
  test::FakeUI().interruptAfterPolls = -1;
}

}  // namespace
}  // namespace zol
