// The shared engine of the Helmholtz family on a small fixture fluid (an
// ideal gas with one polynomial residual term and analytic ancillaries), and
// the shared saturation routines on a type derived from water.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <vector>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/helmholtz_saturation.h"
#include "properties/helmholtz/iapws95_water.h"

namespace zol {
namespace {

// alpha0 = ln delta + 2 - 3 tau + 4 ln tau, alphar = -0.5 delta^2 tau^1.5;
// the ancillaries are simple closed forms, and the dew side lies 1 % above
// the bubble side so that a pseudo-pure fluid shows which one it took.
struct FixtureFluid : HelmholtzFluid {
  FixtureFluid() {
    Rmolar = 8.314L;
    Mmolar = 20;
    Tcrit = 400;
    Pcrit = 5000;
    vcrit = 0.004L;
    Tmin = 200;
    Tmax = 1000;
    Pmax = 100000;
  }
  Extended Alpha0(Extended tau, Extended delta) override {
    return std::log(delta) + 2 - 3 * tau + 4 * std::log(tau);
  }
  Extended AlphaR(Extended tau, Extended delta) override {
    return -0.5L * delta * delta * Power(1.5L, tau);
  }
  Extended SatPressureAnc(Extended T, Extended x) override {
    return Pcrit * std::exp(5 * (1 - Tcrit / T)) * (1 + 0.01L * x);
  }
  Extended SatLiquidDensityAnc(Extended T) override {
    return (1 + 2 * Power(1 / 3.0L, 1 - T / Tcrit)) / vcrit;
  }
  Extended SatVaporDensityAnc(Extended T) override {
    return std::exp(-5 * Power(1 / 3.0L, 1 - T / Tcrit)) / vcrit;
  }
};

TEST(HelmholtzEngine, NumericalDerivativesAreDifferenceQuotientsOfTheSlots) {
  FixtureFluid f;
  const Extended tau = 1.3L, delta = 0.7L;
  using Slot = Extended (HelmholtzFluid::*)(Extended, Extended);
  auto byTau = [&](Slot slot, Extended up, Extended down) {
    return ((f.*slot)(up * tau, delta) - (f.*slot)(down * tau, delta)) / (up * tau - down * tau);
  };
  auto byDelta = [&](Slot slot) {
    return ((f.*slot)(tau, 1.0001L * delta) - (f.*slot)(tau, 0.9999L * delta)) /
           (1.0001L * delta - 0.9999L * delta);
  };
  EXPECT_EQ(NumDerivTau(f, tau, delta), byTau(&HelmholtzFluid::AlphaR, 1.001L, 0.999L));
  EXPECT_EQ(NumDerivDelta(f, tau, delta), byDelta(&HelmholtzFluid::AlphaR));
  EXPECT_EQ(NumDeriv2Delta(f, tau, delta), byDelta(&HelmholtzFluid::AlphaR_delta));
  EXPECT_EQ(NumDerivDeltaTau(f, tau, delta),
            byTau(&HelmholtzFluid::AlphaR_delta, 1.0001L, 0.9999L));
  EXPECT_EQ(NumDeriv0Tau(f, tau, delta), byTau(&HelmholtzFluid::Alpha0, 1.0001L, 0.9999L));
  EXPECT_EQ(NumDeriv0TauTau(f, tau, delta), byTau(&HelmholtzFluid::Alpha0_tau, 1.0001L, 0.9999L));
  EXPECT_EQ(NumDeriv2Tau(f, tau, delta), byTau(&HelmholtzFluid::AlphaR_tau, 1.0001L, 0.9999L));
  // The fluid's slots without analytic forms are these derivatives.
  EXPECT_EQ(f.AlphaR_tau(tau, delta), NumDerivTau(f, tau, delta));
  EXPECT_NEAR(double(f.AlphaR_delta(tau, delta)), double(-delta * std::pow(tau, 1.5L)), 1E-8);
}

class PropertiesFromTauDeltaTest : public ::testing::Test {
 protected:
  FixtureFluid f;
  const Extended T = 300;
  const Extended tau = f.Tcrit / T;
  const Extended vL = 1 / f.SaturatedLiquidDensity(T);
  const Extended vV = 1 / f.SaturatedVaporDensity(T);

  FlashState At(Extended v) {
    FlashState s;
    PropertiesFromTauDelta(f, tau, f.vcrit / v, s);
    return s;
  }
  // u, h and s of one saturated side, evaluated as a single-phase point.
  FlashState Side(Extended v, Extended P) {
    FlashState s;
    s.T = T;
    s.P = P;
    CaloricProperties(f, tau, f.vcrit / v, s);
    return s;
  }
};

TEST_F(PropertiesFromTauDeltaTest, TheSaturatedLiquidVolumeGetsTheBubblePressure) {
  EXPECT_EQ(At(vL * (1 + 5E-10L)).P, f.SaturationPressure(T, 0));
  EXPECT_EQ(At(vL * (1 - 5E-10L)).P, f.SaturationPressure(T, 0));
  // Farther off, on the liquid side, the equation answers.
  const Extended delta = f.vcrit / (vL * (1 - 2E-9L));
  FlashState s;
  PropertiesFromTauDelta(f, tau, delta, s);
  EXPECT_EQ(s.P, (1 + delta * f.AlphaR_delta(tau, delta)) * f.GasConstant() * s.T / s.v);
  EXPECT_EQ(At(vV + 5E-10L).P, f.SaturationPressure(T, 1));
}

TEST_F(PropertiesFromTauDeltaTest, InsideTheDomeTheLeverRuleHolds) {
  const Extended x = 0.25L;
  const Extended v = vL + x * (vV - vL);
  const FlashState s = At(v);
  EXPECT_NEAR(double(s.P), double(f.SaturationPressure(T, x)), 1E-12 * double(s.P));
  const FlashState liquid = Side(vL, s.P);
  const FlashState vapour = Side(vV, s.P);
  EXPECT_NEAR(double(s.u), double((1 - x) * liquid.u + x * vapour.u), 1E-12);
  EXPECT_NEAR(double(s.s), double((1 - x) * liquid.s + x * vapour.s), 1E-14);
  EXPECT_EQ(s.h, s.u + s.P * s.v);

  // A pseudo-pure fluid's dome is its ancillaries'.
  f.IsPseudoPure = true;
  const Extended vMixture = 1 / f.SatLiquidDensityAnc(T) +
                            x * (1 / f.SatVaporDensityAnc(T) - 1 / f.SatLiquidDensityAnc(T));
  EXPECT_EQ(At(vMixture).P, f.SatPressureAnc(T, 1));
}

TEST_F(PropertiesFromTauDeltaTest, AboveTauOf1000NothingIsEvaluated) {
  FlashState s;
  PropertiesFromTauDelta(f, 1000, 0.5L, s);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_NE(s.h, -999);
  PropertiesFromTauDelta(f, 1000.001L, 0.5L, s);
  EXPECT_EQ(ErrorState, ErrPropertyNotConvergedWith);
  EXPECT_EQ(s.u, -999);
  EXPECT_EQ(s.h, -999);
  EXPECT_EQ(s.s, -999);
}

// Water whose saturation slots are the shared routines of the real fluids.
struct RefinedWater : SteamIapws95 {
  Extended SatTemperatureAnc(Extended P, Extended x) override {
    return SatTemperatureBySecant(*this, P, x);
  }
  Extended SatLiquidDensityAnc(Extended T) override {
    return RefineSaturatedDensity(*this, T, SteamIapws95::SatLiquidDensityAnc(T), 0);
  }
  Extended SatVaporDensityAnc(Extended T) override {
    return RefineSaturatedDensity(*this, T, SteamIapws95::SatVaporDensityAnc(T), 1);
  }
};

TEST(SharedSaturationRoutines, SecantInversionOfThePressureAncillary) {
  RefinedWater water;
  EXPECT_NEAR(double(water.SatTemperatureAnc(101.325L, 0)), 373.1243, 1E-3);
  EXPECT_EQ(ErrorState, 0);
}

TEST(SharedSaturationRoutines, RefinedDensityMeetsTheAncillaryPressure) {
  RefinedWater water;
  const Extended T = 450;
  for (Extended x : {0, 1}) {
    const Extended rho = x == 0 ? water.SatLiquidDensityAnc(T) : water.SatVaporDensityAnc(T);
    const Extended guess = x == 0 ? water.SteamIapws95::SatLiquidDensityAnc(T)
                                  : water.SteamIapws95::SatVaporDensityAnc(T);
    EXPECT_NE(rho, guess);
    const Extended tau = water.Tcrit / T, delta = rho * water.vcrit;
    const Extended P = rho * water.GasConstant() * T * (1 + delta * water.AlphaR_delta(tau, delta));
    const Extended Ps = water.SatPressureAnc(T, x);
    EXPECT_LT(std::fabs(P - Ps) / Ps, 1E-3) << "x " << double(x);
  }
}

TEST(SharedSaturationRoutines, EqualResidualsReturnTheGuess) {
  RefinedWater water;
  water.Rmolar = 0;  // every density then has the residual -Ps
  EXPECT_EQ(RefineSaturatedDensity(water, 450, 800, 0), 800);
}

// The equation's pressure made linear in rho, with its root at half the
// critical density: a liquid refinement would jump there.
struct OvershootingWater : RefinedWater {
  std::vector<Extended> deltas;
  Extended AlphaR_delta(Extended tau, Extended delta) override {
    deltas.push_back(delta);
    const Extended T = Tcrit / tau, rho = delta / vcrit, rhoC = 1 / vcrit;
    const Extended P = SatPressureAnc(T, 0) + 10 * (rho - rhoC / 2);
    return (P / (rho * GasConstant() * T) - 1) / delta;
  }
};

TEST(SharedSaturationRoutines, ALiquidRefinementIsHeldAtTheCriticalDensity) {
  OvershootingWater water;
  const Extended guess = 1.5L / water.vcrit;
  EXPECT_EQ(RefineSaturatedDensity(water, 600, guess, 0), guess);
  ASSERT_GT(water.deltas.size(), 3u);
  for (size_t k = 2; k < water.deltas.size(); ++k) {
    EXPECT_NEAR(double(water.deltas[k]), 1.0, 1E-15) << "evaluation " << k;
  }
}

// The equation's pressure linear in rho, with its root on the liquid side:
// the secant lands on it at once and then stalls there, the residuals equal
// to the last bit; the root found stands, not the guess.
struct LinearLiquidWater : RefinedWater {
  // A gas constant with which the residuals stall bit for bit at the root.
  LinearLiquidWater() { Rmolar = 8.3144L; }
  Extended root = 1.2L / vcrit;
  int evaluations = 0;
  Extended AlphaR_delta(Extended tau, Extended delta) override {
    ++evaluations;
    const Extended T = Tcrit / tau, rho = delta / vcrit;
    const Extended P = SatPressureAnc(T, 0) + 10 * (rho - root);
    return (P / (rho * GasConstant() * T) - 1) / delta;
  }
};

TEST(SharedSaturationRoutines, ARefinementThatStallsAtTheRootKeepsIt) {
  LinearLiquidWater water;
  const Extended found = RefineSaturatedDensity(water, 600, 1.5L / water.vcrit, 0);
  EXPECT_NEAR(double(found / water.root), 1.0, 1E-12);
  // Ended by the equal residuals, before the early stop of step 9 (whose
  // evaluation is the tenth).
  EXPECT_LT(water.evaluations, 10);
}

// A refined density is kept for its temperature, guess and branch, two
// temperatures a branch; a search begun with an error pending is not kept.
TEST(SharedSaturationRoutines, ARefinedDensityIsKeptForItsInputs) {
  LinearLiquidWater water;
  const Extended guess = 1.5L / water.vcrit;
  auto searches = [&](Extended T, Extended start) {
    const int before = water.evaluations;
    RefineSaturatedDensity(water, T, start, 0);
    return water.evaluations > before;
  };
  const Extended first = RefineSaturatedDensity(water, 600, guess, 0);
  EXPECT_FALSE(searches(600, guess));
  EXPECT_EQ(RefineSaturatedDensity(water, 600, guess, 0), first);
  EXPECT_TRUE(searches(601, guess));
  EXPECT_FALSE(searches(600, guess));
  EXPECT_FALSE(searches(601, guess));
  // A third search replaces the first kept.
  EXPECT_TRUE(searches(600, 1.4L / water.vcrit));
  EXPECT_FALSE(searches(601, guess));
  EXPECT_TRUE(searches(600, guess));
  // The vapour branch keeps its own.
  RefineSaturatedDensity(water, 600, guess, 1);
  RefineSaturatedDensity(water, 601, guess, 1);
  EXPECT_FALSE(searches(600, guess));
  ErrorState = ErrPropertyNotConverged;
  EXPECT_TRUE(searches(602, guess));
  EXPECT_TRUE(searches(602, guess));
  ErrorState = 0;
}

// A fault raised by an earlier calculation is not the search's: the density
// is kept all the same, and the fault still stands after the search.
TEST(SharedSaturationRoutines, AFaultRaisedBeforeTheSearchIsNotItsOwn) {
  LinearLiquidWater water;
  const Extended guess = 1.5L / water.vcrit;
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_INVALID);
  RefineSaturatedDensity(water, 600, guess, 0);
  EXPECT_NE(std::fetestexcept(FE_INVALID), 0);
  const int evaluations = water.evaluations;
  RefineSaturatedDensity(water, 600, guess, 0);
  EXPECT_EQ(water.evaluations, evaluations);
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace zol
