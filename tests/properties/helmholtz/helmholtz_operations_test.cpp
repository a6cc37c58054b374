// The family's property operations and the behaviour of its flash routines
// that only a test type shows: water that keeps the family's heat
// capacities and surface tension, as the real fluids do, and water whose
// equation misbehaves on purpose.  Factory units: C, kPa, kJ, mass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/user_interrupt.h"
#include "core/windows/warnings_window.h"
#include "properties/helmholtz/helmholtz_flash.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/helmholtz_secant.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/helmholtz/iapws95_water.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

// Water with the family's slots 14, 15 and 24, counting the evaluations of
// its residual part's density derivative and recording the temperatures of
// its saturated-liquid ancillary.
struct FamilyWater : SteamIapws95 {
  Extended AlphaR_delta(Extended tau, Extended delta) override {
    ++residualCalls;
    return SteamIapws95::AlphaR_delta(tau, delta);
  }
  Extended SatLiquidDensityAnc(Extended T) override {
    liquidTemperatures.push_back(T);
    return SteamIapws95::SatLiquidDensityAnc(T);
  }
  Extended SpecHeat(const PropertyInputs& in) override { return HelmholtzFluid::SpecHeat(in); }
  Extended Cv(const PropertyInputs& in) override { return HelmholtzFluid::Cv(in); }
  Extended SurfaceTension(const PropertyInputs& in) override {
    return HelmholtzFluid::SurfaceTension(in);
  }

  void Call(std::int32_t code1, std::int32_t code2) {
    NInputs = 2;
    Indicator = {code1, code2, 0};
  }

  int residualCalls = 0;
  std::vector<Extended> liquidTemperatures;
};

// Water whose pressure hardly depends on the density: no density solve
// converges.  Records the densities it is asked at.
struct StalledWater : SteamIapws95 {
  Extended AlphaR_delta(Extended, Extended delta) override {
    deltas.push_back(delta);
    return -1 / delta;
  }
  std::vector<Extended> deltas;
};

class HelmholtzOperations : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  test::RecordingWarningsWindow warnings;
  FamilyWater water;
};

// Release Table 7 at 500 K, 838.025 kg/m3: cp and cv of the family, with the
// formulation's gas constant and water's analytic derivatives, are the
// 40-digit values of tests/fixtures/iapws95/computed_reference.csv.
TEST_F(HelmholtzOperations, HeatCapacitiesOfTheFamily) {
  water.Call(IndicatorT, IndicatorV);
  const PropertyInputs in{226.85L, 1 / 838.025L, 0};
  EXPECT_NEAR(double(water.SpecHeat(in) / 4.602224481390307L), 1, 1E-12);
  EXPECT_NEAR(double(water.Cv(in) / 3.221062186740583L), 1, 1E-12);
  EXPECT_EQ(ErrorState, 0);
  // The state stays the one the call fixed.
  const auto before = HelmholtzState;
  water.CvHelmholtz(in);
  water.SpecHeat(in);
  EXPECT_EQ(HelmholtzState, before);
  // Quiet: 1, nothing fixed, nothing checked.
  water.Quiet = true;
  water.Call(IndicatorT, IndicatorT);
  EXPECT_EQ(water.SpecHeat(in), 1);
  EXPECT_EQ(water.CvHelmholtz(in), 1);
  EXPECT_EQ(ErrorState, 0);
}

TEST_F(HelmholtzOperations, TwoPhaseStatesAreRefused) {
  struct Case {
    const char* name;
    Extended (FamilyWater::*operation)(const PropertyInputs&);
    const char* named;
    int help;
    Extended failed;
  };
  const Case cases[] = {
      {"SpecHeat", &FamilyWater::SpecHeat, "SpecHeat", 139, -1},
      {"CvHelmholtz", &FamilyWater::CvHelmholtz, "SpecHeat", 139, -1},
      {"VolExpCoef", &FamilyWater::VolExpCoef, "VolExpCoef", 347, -1},
      {"CompressibilityFactor", &FamilyWater::CompressibilityFactor, "CompressibilityFactor", 619,
       -1},
      {"Cv", &FamilyWater::Cv, "Cv", 139, -1},
      {"SoundSpeed", &FamilyWater::SoundSpeed, "SoundSpeed", 139, -99},
  };
  water.Call(IndicatorT, IndicatorX);
  for (const Case& c : cases) {
    ErrorState = 0;
    ErrorHelpContext = 0;
    EXPECT_EQ((water.*c.operation)({100, 0.5L, 0}), c.failed) << c.name;
    EXPECT_EQ(ErrorState, ErrTwoPhaseUndetermined) << c.name;
    EXPECT_EQ(GetMessageText(ErrorState),
              std::string(c.named) +
                  " can not be determined for a two-phase state with a quality of 0.5.")
        << c.name;
    EXPECT_EQ(ErrorHelpContext, c.help) << c.name;
    // Just outside the two-phase range, and the saturated liquid, compute.
    for (Extended x : {0.001L, 0.999L, 0.0L}) {
      ErrorState = 0;
      EXPECT_GT((water.*c.operation)({100, x, 0}), 0) << c.name << " " << double(x);
      EXPECT_EQ(ErrorState, 0) << c.name << " " << double(x);
    }
  }
}

TEST_F(HelmholtzOperations, PrandtlNumber) {
  water.Call(IndicatorT, IndicatorP);
  const PropertyInputs in{226.85L, 10000, 0};
  const Extended kJ = water.Prandtl(in);
  EXPECT_EQ(ErrorState, 0);
  UnitSettings.EUnits = Joule;
  EXPECT_NEAR(double(water.Prandtl(in) / kJ), 1, 1E-15);
  UnitSettings.EUnits = kJoule;
  water.Quiet = true;
  EXPECT_EQ(water.Prandtl(in), -999);
  EXPECT_EQ(ErrorState, 0);
  water.Quiet = false;
  water.NInputs = 1;
  EXPECT_EQ(water.Prandtl(in), -999);
  EXPECT_EQ(ErrorState, ErrTwoIndependentVariables);
}

TEST_F(HelmholtzOperations, SurfaceTension) {
  water.NInputs = 1;
  water.Indicator = {IndicatorT, 0, 0};
  EXPECT_EQ(water.SurfaceTension({25, 0, 0}), -999);
  EXPECT_EQ(GetMessageText(ErrorState),
            "Surface tension data are not available for this substance or the substance does not "
            "exist in the database.");
  ErrorState = 0;
  // The correlation of water's surface tension in the family's form.
  water.SurfTensTMin = 273.16L;
  water.SurfTensTMax = 600;
  water.SurfTensCoef = {0.2358L, -0.147475L, 0};
  water.SurfTensExp = {1.256L, 2.256L, 1};
  const Extended tau = 1 - 300 / water.Tcrit;
  EXPECT_NEAR(double(water.SurfaceTension({26.85L, 0, 0})),
              double(0.2358L * std::pow(tau, 1.256L) - 0.147475L * std::pow(tau, 2.256L)), 1E-15);
  EXPECT_TRUE(warnings.lines.empty());
  EXPECT_GT(water.SurfaceTension({-5, 0, 0}), 0.07);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(warnings.lines[0],
            "Temperature is out of range.  The allowable range is 273.2 K < T < 600 K. The "
            "temperature provided to this function is 268.1 K.");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(water.SurfaceTension({water.Tcrit - 273.15L, 0, 0}), 0);
  EXPECT_EQ(water.SurfaceTension({500, 0, 0}), 0);
  water.Call(IndicatorT, IndicatorP);
  EXPECT_EQ(water.SurfaceTension({25, 100, 0}), -999);
  EXPECT_EQ(ErrorState, ErrTemperatureOnlyArgument);
}

TEST_F(HelmholtzOperations, PhaseText) {
  auto text = [](Extended id) { return GetPoolString(std::int32_t(id)); };
  water.Call(IndicatorT, IndicatorX);
  water.Quiet = true;
  EXPECT_EQ(text(water.Phase({100, 0.5L, 0})), "undefined");
  water.Quiet = false;
  EXPECT_EQ(text(water.Phase({100, 2, 0})), "Undefined");
  EXPECT_EQ(ErrorState, ErrQualityRange);
  ErrorState = 0;
  EXPECT_EQ(text(water.Phase({100, 0.5L, 0})), "saturated");
  EXPECT_FALSE(water.Quiet);
  EXPECT_EQ(water.NInputs, 2);
  EXPECT_EQ(water.Indicator, (std::array<std::int32_t, 3>{IndicatorT, IndicatorX, 0}));
}

// The residual routine counts the work: a (P, h) state is reused, a (T, P)
// state never; Quality computes afresh.
TEST_F(HelmholtzOperations, ReuseOfTheLastState) {
  struct Case {
    std::int32_t code1, code2;
    PropertyInputs in;
    Extended (FamilyWater::*operation)(const PropertyInputs&);
    bool reused;
  };
  const Case cases[] = {
      {IndicatorP, IndicatorH, {1000, 500, 0}, &FamilyWater::Temperature, true},
      {IndicatorT, IndicatorP, {150, 1000, 0}, &FamilyWater::Enthalpy, false},
      {IndicatorP, IndicatorH, {1000, 500, 0}, &FamilyWater::Quality, false},
  };
  for (const Case& c : cases) {
    HelmholtzState.fill(0);
    water.Call(c.code1, c.code2);
    const Extended first = (water.*c.operation)(c.in);
    water.residualCalls = 0;
    EXPECT_EQ((water.*c.operation)(c.in), first);
    EXPECT_EQ(water.residualCalls == 0, c.reused) << c.code1 << " " << c.code2;
    EXPECT_EQ(ErrorState, 0);
  }
}

// A density solve that cannot converge is retried six times, then 217.
TEST_F(HelmholtzOperations, TemperaturePressureRetries) {
  StalledWater stalled;
  FlashState state;
  state.code = {IndicatorT, IndicatorP};
  state.input = {426.85L, 1000};
  state.inputSI = {700, 1000};
  RunFlash(stalled, state);
  EXPECT_EQ(ErrorState, ErrPropertyNotConvergedWith);
  // The solve from Z = 0.91 and one from each Z of the retries, in turn.
  std::vector<Extended> starts;
  for (Extended z : {0.91L, 0.9L, 0.8L, 0.7L, 0.6L, 0.5L, 0.4L, 0.3L}) {
    const Extended delta = stalled.vcrit / (z * stalled.GasConstant() * 700 / 1000);
    for (Extended d : stalled.deltas) {
      if (std::fabs(d / delta - 1) < 1E-15L) starts.push_back(z);
    }
  }
  EXPECT_EQ(starts, (std::vector<Extended>{0.91L, 0.9L, 0.8L, 0.7L, 0.6L, 0.5L, 0.4L}));
  EXPECT_EQ(GetMessageText(ErrorState),
            "Thermodynamic function call did not converge with inputs T=426.9 C and P=1000 kPa.");
}

// Just above the saturation pressure at 200 C the density solve from the
// liquid side lands on the liquid next to the saturated one: the saturated
// states are the equation's own, so it no longer drifts past them.
TEST_F(HelmholtzOperations, ALiquidJustAboveTheSaturationPressureStaysLiquid) {
  const Extended T = 473.15L;
  FlashState state;
  state.code = {IndicatorT, IndicatorP};
  state.inputSI = {T, water.SaturationPressure(T, 1) * (1 + 2E-7L)};
  FlashTP(water, state);
  EXPECT_EQ(ErrorState, 0);
  const Extended ratio = state.v * water.SaturatedLiquidDensity(T);
  EXPECT_LT(ratio, 1);
  EXPECT_GT(ratio, 1 - 1E-8L);
  EXPECT_EQ(state.x, LiquidPhaseFlag);
  EXPECT_EQ(state.P, state.inputSI[1]);
}

// An h a little below the saturated liquid's at the boiling temperature: a
// trial temperature meets the line, and the state is the saturated liquid.
TEST_F(HelmholtzOperations, PressureEnthalpyOnTheLineIsTwoPhase) {
  const Extended P = 101.417994L;
  const Extended Tb = water.SaturationTemperature(P, 0);
  FlashState liquid;
  PropertiesFromTauDelta(water, water.Tcrit / Tb, water.SaturatedLiquidDensity(Tb) * water.vcrit,
                         liquid);
  FlashState state;
  state.code = {IndicatorP, IndicatorH};
  state.inputSI = {P, liquid.h - 0.5E-7L};
  FlashPH(water, state);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(state.x, 0);
  EXPECT_NEAR(double(state.T), double(Tb), 1E-9);
}

// The quality pairs keep their trial temperatures inside the saturation
// range: (v, x) above Tmin, (h, x) below Tcrit.
TEST_F(HelmholtzOperations, QualityPairsStayOnTheLine) {
  water.Call(IndicatorV, IndicatorX);
  water.Temperature({1E-3L, 0.5L, 0});  // below any saturated mixture's volume
  ASSERT_GT(water.liquidTemperatures.size(), 2u);
  EXPECT_EQ(water.liquidTemperatures[0], 0.7L * water.Tcrit);
  EXPECT_GE(*std::min_element(water.liquidTemperatures.begin(), water.liquidTemperatures.end()),
            water.Tmin);
  ErrorState = 0;
  water.liquidTemperatures.clear();
  water.Call(IndicatorH, IndicatorX);
  water.Temperature({5000, 0.5L, 0});
  EXPECT_EQ(GetMessageText(ErrorState),
            "Thermodynamic function call did not converge with inputs h=5000 kJ/kg and x=0.5 -.");
  EXPECT_LT(*std::max_element(water.liquidTemperatures.begin(), water.liquidTemperatures.end()),
            water.Tcrit);
}

// x just below 0 counts as 0; further below it is refused, in every pair.
TEST_F(HelmholtzOperations, QualityJustBelowZero) {
  water.Call(IndicatorT, IndicatorX);
  const Extended h = water.Enthalpy({100, 0, 0});
  const Extended v = water.Volume({100, 0, 0});
  const Extended s = water.Entropy({100, 0, 0});
  const Extended u = water.IntEnergy({100, 0, 0});
  const Extended P = water.Pressure({100, 0, 0});
  const struct {
    std::int32_t code;
    Extended value;
  } others[] = {{IndicatorT, 100}, {IndicatorP, P}, {IndicatorH, h},
                {IndicatorU, u},   {IndicatorS, s}, {IndicatorV, v}};
  for (const auto& other : others) {
    water.Call(other.code, IndicatorX);
    ErrorState = 0;
    HelmholtzState.fill(0);
    const std::int32_t wanted = other.code == IndicatorT ? IndicatorP : IndicatorT;
    HelmholtzStateFromPair(water, 2, wanted, other.code, IndicatorX, other.value, -0.5E-6L);
    EXPECT_EQ(ErrorState, 0) << other.code;
    EXPECT_EQ(HelmholtzState[StateX], 0) << other.code;
    HelmholtzStateFromPair(water, 2, wanted, other.code, IndicatorX, other.value, -2E-6L);
    EXPECT_EQ(ErrorState, ErrQualityRange) << other.code;
  }
}

// The secant point from (0, -1) and (1, -0.5) is 2, a little worse than 1;
// every halving back towards 1 is far worse.  The entropy search undoes
// such a step and stays at 1, evaluated last; the others go on from the
// last halving.
TEST(HelmholtzSecant, AStepWhoseHalvingsEndWorseIsUndoneWhenAsked) {
  std::vector<Extended> evaluated;
  auto residual = [&](Extended x) {
    evaluated.push_back(x);
    if (x <= 1) return x / 2 - 1;
    return x < 2 ? Extended{100} : Extended{0.6L};
  };
  for (bool undo : {true, false}) {
    evaluated.clear();
    SecantPoints p = StartPoints(0, 1, residual);
    SecantSearch(p, {.tolerance = 1E-9L, .maxSteps = 1, .undoWorseHalving = undo}, residual,
                 KeepPoint);
    EXPECT_EQ(ErrorState, 0);
    EXPECT_EQ(evaluated.size(), 2u + 1 + StepHalvings + (undo ? 1 : 0)) << undo;
    EXPECT_EQ(p.x1, undo ? 1 : 1 + std::ldexp(Extended{1}, -StepHalvings)) << undo;
    EXPECT_EQ(evaluated.back(), p.x1) << undo;
  }
}

// A user interrupt ends every search of the family as 58: no retry, second
// start or fallback clears it or puts another message over it.  Steam at
// 300 C and 1000 kPa, and a mixture of quality 0.5 for the pairs with x.
TEST_F(HelmholtzOperations, AnInterruptStopsEverySearch) {
  const struct {
    std::int32_t a, b;
    Extended inputA, inputB;
  } pairs[] = {
      {IndicatorT, IndicatorP, 300, 1000},        {IndicatorT, IndicatorP, 150, 1000},
      {IndicatorT, IndicatorH, 300, 3051.7L},     {IndicatorT, IndicatorU, 300, 2793.7L},
      {IndicatorT, IndicatorS, 300, 7.1246L},     {IndicatorP, IndicatorH, 1000, 3051.7L},
      {IndicatorP, IndicatorH, 1000, 500},        {IndicatorP, IndicatorU, 1000, 2793.7L},
      {IndicatorP, IndicatorS, 1000, 7.1246L},    {IndicatorP, IndicatorS, 30000, 6},
      {IndicatorP, IndicatorV, 1000, 0.258L},     {IndicatorH, IndicatorV, 3051.7L, 0.258L},
      {IndicatorU, IndicatorV, 2793.7L, 0.258L},  {IndicatorH, IndicatorS, 3051.7L, 7.1246L},
      {IndicatorU, IndicatorS, 2793.7L, 7.1246L}, {IndicatorS, IndicatorV, 7.1246L, 0.258L},
      {IndicatorH, IndicatorX, 1547, 0.5L},       {IndicatorU, IndicatorX, 1500, 0.5L},
      {IndicatorS, IndicatorX, 4.5L, 0.5L},       {IndicatorV, IndicatorX, 0.1L, 0.5L},
  };
  for (const auto& p : pairs) {
    ErrorState = 0;
    HelmholtzState.fill(0);
    test::FakeUI().interruptAfterPolls = 0;
    LastInterruptPoll = 0;  // the next poll looks
    water.Call(p.a, p.b);
    const std::int32_t wanted = p.b == IndicatorX ? IndicatorT : IndicatorX;
    HelmholtzStateFromPair(water, 2, wanted, p.a, p.b, p.inputA, p.inputB);
    EXPECT_EQ(ErrorState, ErrUserCancelled) << p.a << " " << p.b << " " << double(p.inputA);
    EXPECT_EQ(HelmholtzState[StateT], FailedStateValue) << p.a << " " << p.b;
    InterruptRequested = false;
    test::FakeUI().interruptAfterPolls = -1;
  }
}

}  // namespace
}  // namespace zol
