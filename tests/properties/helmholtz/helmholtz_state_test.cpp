// The state of a Helmholtz fluid from an input pair: the checks of the pair,
// the range checks, the phase text and a failed state.
#include <gtest/gtest.h>

#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/string_pool.h"
#include "core/variable_services.h"
#include "core/windows/warnings_window.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/helmholtz/iapws95_water.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

// The fixture installs only the recording warnings window. Results are read from the globals
// ErrorState and HelmholtzState, so a test making several calls zeroes ErrorState between them;
// otherwise an earlier error could pass for a later one.
class HelmholtzStateTest : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  // The window is a member of the fixture and dies with it, so the global pointer must be cleared
  // after each test.
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  // The phase slot of the numeric state array holds a string pool handle, hence the cast before
  // the lookup.
  std::string PhaseText() { return GetPoolString(std::int32_t(HelmholtzState[StatePhaseText])); }

  test::RecordingWarningsWindow warnings;
  SteamIapws95 water;
};

TEST_F(HelmholtzStateTest, TemperatureRange) {
  CheckHelmholtzRange(water, IndicatorT, water.Tmin);
  CheckHelmholtzRange(water, IndicatorT, water.Tmax);
  EXPECT_TRUE(warnings.lines.empty());
  // The limits themselves are accepted, and 0.001 K below the lower one warns without setting an
  // error. Both numbers print as 273.1 because the message rounds them.
  CheckHelmholtzRange(water, IndicatorT, water.Tmin - 0.001L);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(warnings.lines[0],
            "Temperature is out of range for Steam_IAPWS.  The allowable range is 273.1 < T [K] "
            "< 5000. The temperature provided to this function is 273.1 K.");
  EXPECT_EQ(ErrorState, 0);
}

TEST_F(HelmholtzStateTest, PressureRange) {
  // The two ends differ: too low a pressure is an error without a warning, too high a pressure a
  // warning without an error.
  CheckHelmholtzRange(water, IndicatorP, 0.5E-6L);
  EXPECT_EQ(ErrorState, ErrPressureOutOfRange);
  EXPECT_TRUE(warnings.lines.empty());
  ErrorState = 0;
  CheckHelmholtzRange(water, IndicatorP, water.Pmax * 1.0001L);
  EXPECT_EQ(ErrorState, 0);
  ASSERT_EQ(warnings.lines.size(), 1u);
  // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
  // printed upper limit open.
  EXPECT_EQ(warnings.lines[0].rfind("Pressure is out of range for Steam_IAPWS.  The allowable "
                                    "range is 0 < P [kPa] < ",
                                    0),
            0u)
      << warnings.lines[0];
}

TEST_F(HelmholtzStateTest, NothingIsCheckedWhileTheJacobianIsFormed) {
  InJacobian = true;
  CheckHelmholtzRange(water, IndicatorT, 1);
  CheckHelmholtzRange(water, IndicatorP, 1E-9L);
  CheckHelmholtzRange(water, IndicatorP, 1E12L);
  EXPECT_TRUE(warnings.lines.empty());
  EXPECT_EQ(ErrorState, 0);
}

TEST_F(HelmholtzStateTest, PhaseNames) {
  // The quality decides first: -100 gives liquid even above both critical values. At 100 the
  // pressure then separates supercritical from superheated, and 0 still counts as saturated.
  const Extended hot = water.Tcrit + 1, high = water.Pcrit + 1;
  EXPECT_EQ(HelmholtzPhaseName(water, hot, high, -100), "liquid");
  EXPECT_EQ(HelmholtzPhaseName(water, hot, high, 100), "supercritical");
  EXPECT_EQ(HelmholtzPhaseName(water, hot, 100, 100), "superheated");
  EXPECT_EQ(HelmholtzPhaseName(water, 400, 100, 0.5L), "saturated");
  EXPECT_EQ(HelmholtzPhaseName(water, 400, 100, 0), "saturated");
}

TEST_F(HelmholtzStateTest, AFailedStateIsMarked) {
  HelmholtzStateFromPair(water, 2, IndicatorH, IndicatorT, IndicatorX, 100, 2);
  EXPECT_EQ(ErrorState, ErrQualityRange);
  // Enthalpy alone was asked for, yet each slot in this range must hold 999, so no stale value can
  // be read as a result.
  for (int k = StateT; k <= StateReference; ++k) EXPECT_EQ(HelmholtzState[k], 999) << k;
  EXPECT_EQ(PhaseText(), "undefined");
}

// A state whose pressure lies below the range fails, the second time too.
TEST_F(HelmholtzStateTest, APressureBelowTheRangeFailsTheState) {
  // The T-v inputs are acceptable in themselves; only the resulting pressure fails: 0.46151805 *
  // 500 / 1E9 = 2.3E-7 kPa. Repeating the same inputs shows that a remembered state does not hide
  // the error.
  for (int call = 1; call <= 2; ++call) {
    ErrorState = 0;
    // 500 K and 1E9 m3/kg: about 2.3E-7 kPa.
    HelmholtzStateFromPair(water, 2, IndicatorP, IndicatorT, IndicatorV, 226.85L, 1E9L);
    EXPECT_EQ(ErrorState, ErrPressureOutOfRange) << "call " << call;
    EXPECT_EQ(HelmholtzState[StateP], 999) << "call " << call;
  }
  EXPECT_EQ(PhaseText(), "undefined");
}

// Inputs that no state can have.
TEST_F(HelmholtzStateTest, ImpossibleInputs) {
  struct Case {
    std::int32_t code1, code2;
    Extended value1, value2;
    int error;
  };
  // The same -1 K gives a different error with v than with x, so the code depends on the second
  // input as well as on the bad value.
  const Case cases[] = {
      {IndicatorT, IndicatorV, -274.15L, 1, ErrNegativeAbsoluteTemperature},
      {IndicatorT, IndicatorV, 100, 0, ErrPropertyDataUnavailable},
      {IndicatorT, IndicatorV, 100, -1, ErrPropertyDataUnavailable},
      {IndicatorT, IndicatorX, -274.15L, 0, ErrDivisionByZero},
      {IndicatorP, IndicatorX, 0, 0, ErrNegativeAbsolutePressure},
      {IndicatorP, IndicatorX, water.Pcrit * 1.001L, 0, ErrSupercriticalTwoPhase},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    HelmholtzStateFromPair(water, 2, IndicatorH, c.code1, c.code2, c.value1, c.value2);
    EXPECT_EQ(ErrorState, c.error) << c.code1 << " " << double(c.value1) << " " << double(c.value2);
    EXPECT_EQ(HelmholtzState[StateH], 999);
  }
  // Temperature reports a negative pressure as data unavailable.
  ErrorState = 0;
  // The object's own methods take their pair from NInputs and Indicator, which must be set before
  // the call.
  water.NInputs = 2;
  water.Indicator = {IndicatorP, IndicatorX, 0};
  EXPECT_EQ(water.Temperature({-1, 0, 0}), 999);
  EXPECT_EQ(ErrorState, ErrPropertyDataUnavailable);
}

TEST_F(HelmholtzStateTest, ThePairIsCheckedEvenWhenQuiet) {
  struct Case {
    std::int32_t n, wanted, code1, code2;
    int error;
  };
  // The order of the checks shows in the first two rows: with one input, a valid code reports the
  // missing second variable, but code 0 is reported as a bad indicator.
  const Case cases[] = {
      {1, IndicatorH, IndicatorT, 0, ErrTwoIndependentVariables},
      {1, IndicatorH, 0, 0, ErrBadPropertyIndicator},
      {2, IndicatorH, IndicatorT, IndicatorT, ErrIdenticalIndependentVariables},
      {2, IndicatorH, IndicatorT, IndicatorH, ErrIndependentIsDependent},
      {2, IndicatorH, IndicatorT, IndicatorW, ErrBadPropertyIndicator},
  };
  water.Quiet = true;
  for (const Case& c : cases) {
    ErrorState = 0;
    HelmholtzStateFromPair(water, c.n, c.wanted, c.code1, c.code2, 100, 1);
    EXPECT_EQ(ErrorState, c.error) << c.code1 << " " << c.code2;
  }
  // A valid pair of a quiet object computes nothing.
  ErrorState = 0;
  // Zeroing the array makes the last check meaningful: saturated vapour at 100 C has an enthalpy
  // far from 0, so a 0 left there means nothing was written.
  HelmholtzState.fill(0);
  HelmholtzStateFromPair(water, 2, IndicatorH, IndicatorT, IndicatorX, 100, 1);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(HelmholtzState[StateH], 0);
}

TEST_F(HelmholtzStateTest, SaturationFunctionsTakeOnlyTheirOneInput) {
  water.Quiet = true;
  water.NInputs = 1;
  water.Indicator = {IndicatorT, 0, 0};
  // A refused saturation call returns -999, unlike the 999 of a failed state, and does so even for
  // a quiet object.
  EXPECT_EQ(water.T_sat({300, 0, 0}), -999);
  EXPECT_EQ(ErrorState, ErrFunctionAcceptsOnly);
  EXPECT_EQ(ErrorArgs[1], "T_sat");
  EXPECT_EQ(ErrorArgs[2], "pressure");
  ErrorState = 0;
  water.Indicator = {IndicatorP, 0, 0};
  EXPECT_EQ(water.P_sat({300, 0, 0}), -999);
  EXPECT_EQ(GetMessageText(ErrorState),
            "The P_sat function accepts only temperature as a parameter, in addition to fluid "
            "name.");
}

}  // namespace
}  // namespace zol
