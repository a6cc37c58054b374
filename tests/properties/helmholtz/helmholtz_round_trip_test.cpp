// Round trips of IAPWS-95 water through every input pair the state routine
// accepts: a grid of states fixed from T-P (single phase) or T-x (two
// phases) is fixed again from each pair of its own properties and must give
// back T, P, rho and x.  Factory units: C, kPa, kJ, mass.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/windows/warnings_window.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/helmholtz_flash.h"
#include "properties/helmholtz/helmholtz_newton.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/helmholtz/iapws95_water.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

using Props = std::array<Extended, 8>;  // by indicator code, 1 T .. 7 x

struct Region {
  const char* name;
  bool twoPhase = false;
  bool nearCritical = false;
  std::vector<std::pair<Extended, Extended>> inputs = {};  // (T K, P kPa) or (T K, x)
};

std::vector<Region> Regions() {
  Region liquid{"liquid"}, vapour{"vapour"}, super{"supercritical"}, nearLine{"near the line"},
      critical{"near critical"}, dome{"two-phase"};
  critical.nearCritical = true;
  dome.twoPhase = true;
  for (Extended T : {280.0L, 350.0L, 450.0L, 550.0L, 640.0L}) {
    for (Extended P : {25000.0L, 50000.0L, 100000.0L}) liquid.inputs.push_back({T, P});
  }
  for (Extended T : {300.0L, 400.0L, 500.0L, 600.0L}) vapour.inputs.push_back({T, 1.0L});
  for (Extended T : {650.0L, 800.0L, 1200.0L}) {
    for (Extended P : {100.0L, 10000.0L, 30000.0L, 100000.0L}) super.inputs.push_back({T, P});
  }
  SteamIapws95 water;
  for (Extended T : {300.0L, 400.0L, 500.0L, 600.0L}) {
    const Extended Ps = water.SatPressureAnc(T, 1);
    nearLine.inputs.push_back({T, Ps * 1.001L});
    nearLine.inputs.push_back({T, Ps * 0.999L});
  }
  for (Extended T : {640.0L, 648.0L, 660.0L}) {
    for (Extended P : {20000.0L, 23000.0L, 26000.0L}) {
      if (std::fabs(water.SatPressureAnc(T, 1) / P - 1) > 1E-3L || T > water.Tcrit) {
        critical.inputs.push_back({T, P});
      }
    }
  }
  for (Extended T : {280.0L, 373.15L, 450.0L, 600.0L, 640.0L}) {
    for (Extended x : {0.0L, 0.3L, 0.9L, 1.0L}) dome.inputs.push_back({T, x});
  }
  return {liquid, vapour, super, nearLine, critical, dome};
}

class HelmholtzRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  // Fixes the state from the pair; false with the error.
  bool Fix(std::int32_t code1, std::int32_t code2, Extended value1, Extended value2, Props& out) {
    ErrorState = 0;
    HelmholtzState.fill(0);
    const std::int32_t wanted = code1 != IndicatorT && code2 != IndicatorT   ? IndicatorT
                                : code1 != IndicatorP && code2 != IndicatorP ? IndicatorP
                                                                             : IndicatorH;
    HelmholtzStateFromPair(water, 2, wanted, code1, code2, value1, value2);
    for (int k = IndicatorT; k <= IndicatorX; ++k) out[k] = HelmholtzState[k];
    return ErrorState == 0;
  }

  test::RecordingWarningsWindow warnings;
  SteamIapws95 water;
};

const char* const kLetter[] = {"", "T", "P", "h", "u", "s", "v", "x"};

struct Tolerance {
  Extended T = 1E-6L;    // K
  Extended P = 1E-7L;    // relative; negative: not compared
  Extended rho = 1E-7L;  // relative
  Extended x = 1E-7L;    // negative: not compared
};

bool Has(std::int32_t a, std::int32_t b, std::int32_t code) { return a == code || b == code; }

// What a round trip from the pair (a, b) gives back, and why it is looser
// than the starting tolerances.
Tolerance ToleranceOf(const Region& region, std::int32_t a, std::int32_t b, Extended x) {
  Tolerance t;
  const bool energy = Has(a, b, IndicatorH) || Has(a, b, IndicatorU);
  // Stopping tests relative to the energy (FlashHV, SolveDensityForU, and
  // FlashHS through FlashHV).
  if ((energy && Has(a, b, IndicatorV)) || (energy && Has(a, b, IndicatorS)) ||
      (a == IndicatorT && b == IndicatorU)) {
    t.T = 1E-4L;
    t.rho = t.P = 1E-6L;
  }
  // A low density hardly changes u: T-u of a gas fixes it only to 1E-7 of u.
  if (a == IndicatorT && b == IndicatorU) t.rho = t.P = 2E-3L;
  // Stopping tests of 1E-7 kJ/kg-K in s.
  if (Has(a, b, IndicatorS)) {
    t.T = std::max(t.T, 2E-4L);
    t.rho = std::max(t.rho, 2E-6L);
    t.P = std::max(t.P, 2E-6L);
  }
  // P-v stops at 1E-5 kPa.
  if (a == IndicatorP && b == IndicatorV) {
    t.T = 2E-4L;
    t.P = 1E-5L;
  }
  // Next to the line a liquid is taken at 0.99999 of the saturated-liquid
  // volume, whose own temperature at that pressure lies a little apart.
  if (std::string(region.name) == "near the line" && a == IndicatorP && b == IndicatorV) {
    t.T = 0.1L;
    t.rho = 5E-4L;
  }
  if (region.nearCritical) {
    t.T = std::max(t.T, 2E-4L);
    t.rho = std::max(t.rho, 1E-6L);
    t.P = std::max(t.P, 2E-6L);
  }
  // A liquid's pressure hardly changes its other properties.
  if (!Has(a, b, IndicatorP) && !region.twoPhase) t.P = -1;
  if (region.twoPhase) {
    // The saturation temperature of a pressure comes from the ancillary,
    // which stops at 8E-6 of the pressure.
    if (a == IndicatorP) {
      t.T = 2E-2L;
      t.rho = 2E-4L;
    }
    if (a == IndicatorP) t.x = 2E-6L;
    if (Has(a, b, IndicatorS)) t.x = std::max(t.x, 1E-6L);
    // v-x stops at 1E-7 m3/kg of the mixture's volume.
    if (a == IndicatorV) {
      t.T = 1E-3L;
      t.P = t.rho = 1E-5L;
    }
    // A saturated end comes back as the single phase next to it, whose
    // pressure and density the pair fixes poorly.
    if (x == 0 || x == 1) {
      t.T = std::max(t.T, a == IndicatorP && b == IndicatorV ? 0.1L : 2E-2L);
      t.x = t.P = t.rho = -1;
    }
  }
  return t;
}

// Pairs that do not give the state back, and why.
bool ExpectedElsewhere(const Region& region, Extended T, Extended second, std::int32_t a,
                       std::int32_t b) {
  const std::string name = region.name;
  // The T-h and T-u flashes take a liquid whose h or u lies between the saturated
  // values at T for two-phase.
  if ((name == "liquid" || name == "near the line") && a == IndicatorT &&
      (b == IndicatorH || b == IndicatorU)) {
    return true;
  }
  // Above the maximum of the saturated enthalpy a mixture's h and u have a
  // second temperature, below it, which the search from 0.7 Tcrit finds.
  if (region.twoPhase && T >= 600 && second > 0.5L && (a == IndicatorH || a == IndicatorU)) {
    return true;
  }
  // Next to the line the liquid's h and s are also those of a mixture of
  // very low quality.
  if (name == "near the line" && Has(a, b, IndicatorS) && !Has(a, b, IndicatorT) &&
      !Has(a, b, IndicatorP)) {
    return true;
  }
  // The saturated liquid at 280 K has the volume of a colder liquid too
  // (the density maximum); its enthalpy finds that one.
  if (region.twoPhase && T == 280 && second == 0 && a == IndicatorH && b == IndicatorV) {
    return true;
  }
  // The volume of a saturated liquid changes by about 1E-6 m3/kg per K, so
  // v-x at x = 0 fixes T only to a kelvin.
  if (region.twoPhase && second == 0 && a == IndicatorV) return true;
  return false;
}

TEST_F(HelmholtzRoundTrip, EveryPairGivesTheStateBack) {
  for (const Region& region : Regions()) {
    for (const auto& [T, second] : region.inputs) {
      Props state{};
      const std::int32_t secondCode = region.twoPhase ? IndicatorX : IndicatorP;
      ASSERT_TRUE(Fix(IndicatorT, secondCode, T - 273.15L, second, state))
          << region.name << " " << double(T) << " " << double(second) << " " << ErrorState;
      for (std::int32_t a = IndicatorT; a <= IndicatorX; ++a) {
        for (std::int32_t b = a + 1; b <= IndicatorX; ++b) {
          if (a == IndicatorH && b == IndicatorU) continue;
          if (b == IndicatorX && !region.twoPhase) continue;
          if (a == IndicatorT && b == IndicatorP && region.twoPhase) continue;
          if (ExpectedElsewhere(region, T, second, a, b)) continue;
          Props back{};
          const bool ok = Fix(a, b, state[a], state[b], back);
          const Tolerance t = ToleranceOf(region, a, b, state[IndicatorX]);
          const Extended dT = std::fabs(back[IndicatorT] - state[IndicatorT]);
          const Extended dP = std::fabs(back[IndicatorP] / state[IndicatorP] - 1);
          const Extended drho = std::fabs(state[IndicatorV] / back[IndicatorV] - 1);
          const Extended dx = std::fabs(back[IndicatorX] - state[IndicatorX]);
          const bool good = ok && dT <= t.T && (t.P < 0 || dP <= t.P) &&
                            (t.rho < 0 || drho <= t.rho) && (t.x < 0 || dx <= t.x);
          EXPECT_TRUE(good) << region.name << " " << double(T) << " " << double(second) << " "
                            << kLetter[a] << "-" << kLetter[b] << " error " << ErrorState << " dT "
                            << double(dT) << " dP " << double(dP) << " drho " << double(drho)
                            << " dx " << double(dx);
        }
      }
    }
  }
}

// P-h, P-u and P-s take Newton's method in (tau, delta); a state within
// 1E-5 of the saturation temperature is left to the secant search behind it,
// which answers the same.
TEST_F(HelmholtzRoundTrip, NewtonAndTheSearchBehindItGiveTheState) {
  const Extended Tb = water.SaturationTemperature(101.325L, 0);
  const struct {
    const char* what;
    Extended T, P;  // K, kPa
    bool searched;
  } cases[] = {
      {"liquid", 300, 101.325L, false},
      {"vapour", 500, 101.325L, false},
      {"supercritical", 700, 30000, false},
      {"compressed cold", 280, 100000, false},
      {"liquid next to the line", Tb * (1 - 5E-6L), 101.325L, true},
      {"vapour next to the line", Tb * (1 + 5E-6L), 101.325L, true},
  };
  for (const auto& c : cases) {
    Props state{};
    ASSERT_TRUE(Fix(IndicatorT, IndicatorP, c.T - 273.15L, c.P, state)) << c.what;
    for (std::int32_t code : {IndicatorH, IndicatorU, IndicatorS}) {
      const std::int64_t failures = FlashNewtonCount.failures;
      Props back{};
      ASSERT_TRUE(Fix(IndicatorP, code, c.P, state[code], back)) << c.what << kLetter[code];
      EXPECT_NEAR(double(back[IndicatorT]), double(state[IndicatorT]), 2E-4)
          << c.what << " " << kLetter[code];
      EXPECT_NEAR(double(back[IndicatorV] / state[IndicatorV]), 1, 2E-6)
          << c.what << " " << kLetter[code];
      EXPECT_EQ(back[IndicatorX], state[IndicatorX]) << c.what << " " << kLetter[code];
      EXPECT_EQ(FlashNewtonCount.failures > failures, c.searched) << c.what << kLetter[code];
    }
  }
}

// Above the critical pressure Newton's method starts at the critical
// temperature; where the fluid's isotherm turns back there (R134a's does
// just below the critical density) it starts again hotter instead of
// handing the state to the search, and answers the state of T and P.
TEST(HelmholtzSupercriticalStart, AHotterStartAnswersWhereTheCriticalIsothermTurnsBack) {
  ResetAllGlobalState();
  PropertyObjectPtr object = InitHelmholtzR134a();
  auto& r134a = static_cast<HelmholtzFluid&>(*object);
  for (Extended reducedT : {1.1L, 1.2L, 1.3L}) {
    FlashState direct;
    direct.inputSI = {reducedT * r134a.Tcrit, 1.5L * r134a.Pcrit};
    FlashTP(r134a, direct);
    ASSERT_EQ(ErrorState, 0);
    const std::int64_t calls = FlashNewtonCount.calls;
    FlashState back;
    back.inputSI = {direct.P, direct.h};
    FlashPH(r134a, back);
    ASSERT_EQ(ErrorState, 0);
    EXPECT_NEAR(double(back.T / direct.T), 1, 1E-9) << double(reducedT);
    EXPECT_NEAR(double(back.v / direct.v), 1, 1E-9) << double(reducedT);
    // The failed start, the hotter start's density and its (tau, delta)
    // iteration: no search, whose every step is a state of T and P.
    EXPECT_LE(FlashNewtonCount.calls - calls, 3) << double(reducedT);
  }
}

// A call site whose input steps starts from its own last point: fewer
// Newton steps than from the saturated state, and the same state.
TEST(HelmholtzWarmStart, ASteppedEnthalpyStartsFromTheLastPointAndAnswersTheSame) {
  ResetAllGlobalState();
  SteamIapws95 warm;
  for (bool liquid : {true, false}) {
    const Extended P = 1000;  // kPa
    const Extended T0 = liquid ? 350 : 600;
    std::int64_t warmSteps = 0, coldSteps = 0;
    for (int k = 0; k < 20; ++k) {
      FlashState direct;
      direct.inputSI = {T0 + 0.05L * k, P};
      FlashTP(warm, direct);
      ASSERT_EQ(ErrorState, 0);
      SteamIapws95 cold;
      FlashState fromCold;
      fromCold.inputSI = {P, direct.h};
      std::int64_t before = FlashNewtonCount.steps;
      FlashPH(cold, fromCold);
      ASSERT_EQ(ErrorState, 0);
      coldSteps += FlashNewtonCount.steps - before;
      FlashState fromWarm;
      fromWarm.inputSI = {P, direct.h};
      before = FlashNewtonCount.steps;
      FlashPH(warm, fromWarm);
      ASSERT_EQ(ErrorState, 0);
      if (k > 0) warmSteps += FlashNewtonCount.steps - before;
      EXPECT_NEAR(double(fromWarm.T / fromCold.T), 1, 1E-12) << liquid << " " << k;
      EXPECT_NEAR(double(fromWarm.v / fromCold.v), 1, 1E-12) << liquid << " " << k;
      EXPECT_EQ(fromWarm.x, fromCold.x);
    }
    EXPECT_LT(warmSteps, coldSteps) << (liquid ? "liquid" : "vapour");
  }
}

// The second search of h-s, from the liquid side, finds nothing for an
// enthalpy below that of any liquid: still 217.
TEST_F(HelmholtzRoundTrip, AnEnthalpyAndEntropyOfNoStateAreNotSolved) {
  Props back{};
  EXPECT_FALSE(Fix(IndicatorH, IndicatorS, -500, 0, back));
  EXPECT_EQ(ErrorState, ErrPropertyNotConvergedWith);
}

}  // namespace
}  // namespace zol
