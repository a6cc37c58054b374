// The saturated states of every Helmholtz fluid against the identities of
// its own equation, through the fluids' property calls: the two phases of a
// saturated state have equal pressure and equal Gibbs energy, and P_sat
// follows the Clapeyron equation.  Three fluids also against phase
// equilibria computed in 30-digit arithmetic from the coefficients in
// ../shared/data/helmholtz (computed values, not published ones).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/settings.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/helmholtz_fluid.h"
#include "properties/helmholtz/phase_equilibrium.h"
#include "tests/properties/helmholtz/real_fluid_test_support.h"

namespace zol {
namespace {

struct NamedFluid {
  const char* name;
  test::FluidInit init;
};

// Every Helmholtz fluid but the pseudo-pure air, whose bubble and dew lines
// differ.
const NamedFluid kEquilibriumFluids[] = {
    {"Steam_IAPWS", InitHelmholtzSteamIAPWS},
    {"R123", InitHelmholtzR123},
    {"Nitrogen", InitHelmholtzNitrogen},
    {"CarbonDioxide", InitHelmholtzCarbonDioxide},
    {"Oxygen", InitHelmholtzOxygen},
    {"Helium", InitHelmholtzHelium},
    {"Ethylene", InitHelmholtzEthylene},
    {"n-Pentane", InitHelmholtzNPentane},
    {"R32", InitHelmholtzR32},
    {"Propane", InitHelmholtzPropane},
    {"n-Butane", InitHelmholtzNButane},
    {"Ammonia", InitHelmholtzAmmonia},
    {"R134a", InitHelmholtzR134a},
    {"Ethane", InitHelmholtzEthane},
    {"R23", InitHelmholtzR23},
    {"Methane", InitHelmholtzMethane},
    {"Isobutane", InitHelmholtzIsobutane},
    {"Neon", InitHelmholtzNeon},
    {"R22", InitHelmholtzR22},
    {"R152a", InitHelmholtzR152a},
    {"Argon", InitHelmholtzArgon},
    {"Isopentane", InitHelmholtzIsopentane},
    {"Propylene", InitHelmholtzPropylene},
    {"RC318", InitHelmholtzRC318},
    {"Methanol", InitHelmholtzMethanol},
    {"Hydrogen", InitHelmholtzHydrogen},
    {"CarbonMonoxide", InitHelmholtzCarbonMonoxide},
    {"n-Hexane", InitHelmholtzNHexane},
    {"R125", InitHelmholtzR125},
    {"Xenon", InitHelmholtzXenon},
    {"Cyclohexane", InitHelmholtzCyclohexane},
    {"Deuterium", InitHelmholtzDeuterium},
    {"Ethanol", InitHelmholtzEthanol},
    {"n-Octane", InitHelmholtzNOctane},
    {"R143a", InitHelmholtzR143a},
    {"SulfurHexafluoride", InitHelmholtzSulfurHexafluoride},
    {"n-Heptane", InitHelmholtzNHeptane},
    {"R116", InitHelmholtzR116},
    {"R124", InitHelmholtzR124},
    {"Krypton", InitHelmholtzKrypton},
    {"HydrogenSulfide", InitHelmholtzHydrogenSulfide},
    {"n-Dodecane", InitHelmholtzNDodecane},
    {"Fluorine", InitHelmholtzFluorine},
    {"Toluene", InitHelmholtzToluene},
    {"R227ea", InitHelmholtzR227ea},
    {"R218", InitHelmholtzR218},
    {"R245fa", InitHelmholtzR245fa},
    {"R41", InitHelmholtzR41},
    {"n-Nonane", InitHelmholtzNNonane},
    {"R142b", InitHelmholtzR142b},
    {"n-Decane", InitHelmholtzNDecane},
    {"ParaHydrogen", InitHelmholtzParaHydrogen},
    {"Siloxane_1", InitHelmholtzSiloxane1},
    {"Siloxane_2", InitHelmholtzSiloxane2},
    {"Acetone", InitHelmholtzAcetone},
    {"R1234ze", InitHelmholtzR1234ze},
    {"SulfurDioxide", InitHelmholtzSulfurDioxide},
    {"Benzene", InitHelmholtzBenzene},
    {"Dimethylether", InitHelmholtzDimethylether},
    {"Siloxane_3", InitHelmholtzSiloxane3},
};

std::unique_ptr<HelmholtzFluid> MakeEquilibriumFluid(const NamedFluid& f) {
  PropertyObjectPtr object = f.init();
  return std::unique_ptr<HelmholtzFluid>(static_cast<HelmholtzFluid*>(object.release()));
}

using test::KelvinOffset;

Extended PsatCall(HelmholtzFluid& f, Extended T) {
  f.NInputs = 1;
  f.Indicator = {IndicatorT, 0, 0};
  return f.P_sat({T - KelvinOffset, 0, 0});
}

// One saturated side through the (T, x) calls: v, h, s in SI.
struct Side {
  Extended v = 0, h = 0, s = 0;
};

Side SideCall(HelmholtzFluid& f, Extended T, Extended x) {
  test::Inputs(f, IndicatorT, IndicatorX);
  const PropertyInputs in{T - KelvinOffset, x, 0};
  return {f.Volume(in), f.Enthalpy(in), f.Entropy(in)};
}

// The pressure of the fluid's equation at T and rho, not the state's.
Extended EquationPressure(HelmholtzFluid& f, Extended T, Extended rho) {
  const Extended delta = rho * f.vcrit;
  return rho * f.GasConstant() * T * (1 + delta * f.AlphaR_delta(f.Tcrit / T, delta));
}

// The temperatures of a fluid's check: these fractions of Tcrit, from the
// triple point (or the lowest temperature of the equation) up.
std::vector<Extended> CheckTemperatures(const HelmholtzFluid& f) {
  const Extended lowest = std::max(f.Ttriple, f.Tmin);
  std::vector<Extended> Ts;
  for (Extended fraction : {0.6L, 0.75L, 0.9L, 0.97L, 0.995L}) {
    Ts.push_back(std::max(fraction * f.Tcrit, lowest));
  }
  return Ts;
}

class PhaseEquilibriumTest : public test::RealFluidTest {};

// Equal Gibbs energy g = h - T s of the two sides, from ZOL's own h and s,
// and equal pressure of the equation at the two saturated volumes, which is
// the pressure P_sat gives.
TEST_F(PhaseEquilibriumTest, SaturatedSidesHaveEqualPressureAndGibbsEnergy) {
  for (const NamedFluid& named : kEquilibriumFluids) {
    auto f = MakeEquilibriumFluid(named);
    for (const Extended T : CheckTemperatures(*f)) {
      const std::string at = std::string(named.name) + " at " + std::to_string(double(T)) + " K";
      const Side liquid = SideCall(*f, T, 0);
      const Side vapour = SideCall(*f, T, 1);
      const Extended Ps = PsatCall(*f, T);
      ASSERT_EQ(ErrorState, 0) << at;
      const Extended RT = f->GasConstant() * T;
      const Extended dg = ((vapour.h - T * vapour.s) - (liquid.h - T * liquid.s)) / RT;
      EXPECT_LT(std::fabs(dg), 1E-9L) << at << ": " << double(dg);
      const Extended pL = EquationPressure(*f, T, 1 / liquid.v);
      const Extended pV = EquationPressure(*f, T, 1 / vapour.v);
      EXPECT_LT(std::fabs(pV / pL - 1), 1E-9L) << at << ": " << double(pV / pL - 1);
      EXPECT_LT(std::fabs(Ps / pV - 1), 1E-9L) << at;
      EXPECT_GT(vapour.v, liquid.v) << at;
    }
  }
}

// The Clapeyron equation: dP_sat/dT (central difference over 0.01 K) equals
// (h'' - h')/(T (v'' - v')) of the (T, x) calls, and T_sat gives T back.
// Below 400 K the step shrinks with T, so that the difference's own error,
// (step^2/6) (d ln P/dT)^2, stays below 1E-8 (2E-6 for helium at 3 K with
// 0.01 K).
TEST_F(PhaseEquilibriumTest, ClapeyronEquationAndSaturationTemperature) {
  for (const NamedFluid& named : kEquilibriumFluids) {
    auto f = MakeEquilibriumFluid(named);
    for (const Extended T : CheckTemperatures(*f)) {
      if (T > 0.97L * f->Tcrit * (1 + 1E-12L)) continue;
      const std::string at = std::string(named.name) + " at " + std::to_string(double(T)) + " K";
      const Extended step = 0.01L * std::min(Extended{1}, T / 400);
      const Extended slope = (PsatCall(*f, T + step / 2) - PsatCall(*f, T - step / 2)) / step;
      const Side liquid = SideCall(*f, T, 0);
      const Side vapour = SideCall(*f, T, 1);
      const Extended clapeyron = (vapour.h - liquid.h) / (T * (vapour.v - liquid.v));
      // Ethane's h comes through its numerical derivative by tau (step 1E-3).
      const Extended tolerance = std::string(named.name) == "Ethane" ? 2E-6L : 1E-6L;
      EXPECT_LT(std::fabs(slope / clapeyron - 1), tolerance)
          << at << ": " << double(slope / clapeyron - 1);
      const Extended Ps = PsatCall(*f, T);
      f->Indicator = {IndicatorP, 0, 0};
      const Extended Ts = f->T_sat({Ps, 0, 0}) + KelvinOffset;
      EXPECT_LT(std::fabs(Ts / T - 1), 1E-9L) << at << ": " << double(Ts - T);
      ASSERT_EQ(ErrorState, 0) << at;
    }
  }
}

// Computed (30 digits) from the equations' coefficients at 0.6 Tcrit
// (308.028, 86.6484 and 337.212 K): p (kPa) and rho'' (kg/m^3) to the
// digits given; and, to 1E-10, a second evaluation (Python, mpmath, 30
// digits, from the files in ../shared/data/helmholtz) at 308.03 and
// 86.65 K.
TEST_F(PhaseEquilibriumTest, ComputedEquilibriaOfThreeFluids) {
  struct Case {
    const char* fluid;
    test::FluidInit init;
    Extended T;
    const char *P, *rhoV;  // as printed
  };
  const Case cases[] = {
      {"Methanol", InitHelmholtzMethanol, 308.028L, "27.857", "0.35928"},
      {"Fluorine", InitHelmholtzFluorine, 86.6484L, "121.42", "6.666"},
      {"Benzene", InitHelmholtzBenzene, 337.212L, "60.202", "1.7173"},
      {"Methanol", InitHelmholtzMethanol, 308.03L, "27.8594583606", "0.359310999642"},
      {"Fluorine", InitHelmholtzFluorine, 86.65L, "121.443297253", "6.66708632054"},
      {"Benzene", InitHelmholtzBenzene, 337.212L, "60.2023600026", "1.71728850134"},
  };
  for (const Case& c : cases) {
    auto f = MakeEquilibriumFluid({c.fluid, c.init});
    EXPECT_LE(std::fabs(PsatCall(*f, c.T) - test::ToExtended(c.P)), test::HalfUnitInLastDigit(c.P))
        << c.fluid << " " << c.P;
    EXPECT_LE(std::fabs(1 / SideCall(*f, c.T, 1).v - test::ToExtended(c.rhoV)),
              test::HalfUnitInLastDigit(c.rhoV))
        << c.fluid << " " << c.rhoV;
    EXPECT_EQ(ErrorState, 0) << c.fluid;
  }
}

// A single-phase state just off the line has nearly the saturated values.
TEST_F(PhaseEquilibriumTest, VapourJustBelowTheSaturationPressure) {
  auto f = MakeEquilibriumFluid({"Benzene", InitHelmholtzBenzene});
  const Extended T = 337.212L;
  const Extended Ps = PsatCall(*f, T);
  test::Inputs(*f, IndicatorT, IndicatorP);
  const Extended v = f->Volume({T - KelvinOffset, 0.9999L * Ps, 0});
  EXPECT_TRUE(test::Near(v, SideCall(*f, T, 1).v, 1E-3));
  EXPECT_EQ(ErrorState, 0);
}

// The (P, x) states are those of (T_sat, x).
TEST_F(PhaseEquilibriumTest, PressureAndQualityStates) {
  for (const NamedFluid& named :
       {kEquilibriumFluids[0], kEquilibriumFluids[24], kEquilibriumFluids[57]}) {
    auto f = MakeEquilibriumFluid(named);
    const Extended T = 0.8L * f->Tcrit;
    const Extended Ps = PsatCall(*f, T);
    for (const Extended x : {0.0L, 0.3L, 1.0L}) {
      test::Inputs(*f, IndicatorP, IndicatorX);
      const PropertyInputs in{Ps, x, 0};
      const Extended Tp = f->Temperature(in) + KelvinOffset;
      const Extended hp = f->Enthalpy(in);
      const Side side = SideCall(*f, T, 0);
      const Side other = SideCall(*f, T, 1);
      EXPECT_TRUE(test::Near(Tp, T, 1E-9)) << named.name << " x " << double(x);
      EXPECT_TRUE(test::Near(hp, side.h + x * (other.h - side.h), 1E-8)) << named.name;
    }
    EXPECT_EQ(ErrorState, 0) << named.name;
  }
}

// Between 0.995 Tcrit and Tcrit: at 0.9999 Tcrit every fluid's equilibrium
// is solved, except where the equation's own critical point lies below the
// fluid's Tcrit (Propylene above 0.995 Tcrit, R227ea above 0.995,
// HydrogenSulfide above 0.999, whose equations are substitutes, and
// R1234ze's mapped equation above 0.998); there the ancillary values stand.
TEST_F(PhaseEquilibriumTest, EquilibriaNextToTheCriticalPoint) {
  const std::set<std::string> belowTcrit = {"Propylene", "R227ea", "HydrogenSulfide", "R1234ze"};
  for (const NamedFluid& named : kEquilibriumFluids) {
    auto f = MakeEquilibriumFluid(named);
    for (const Extended fraction : {0.9999L}) {
      const Extended T = fraction * f->Tcrit;
      const PhaseEquilibrium& e = EquilibriumAt(*f, T);
      EXPECT_EQ(e.solved, !belowTcrit.contains(named.name))
          << named.name << " " << double(fraction);
      if (!e.solved) continue;
      const EquilibriumResidues r = EquilibriumResiduesAt(*f, T, e.rhoL, e.rhoV);
      EXPECT_LT(std::fabs(r.gibbs), 1E-9L) << named.name << " " << double(fraction);
      EXPECT_LT(std::fabs(r.pressure), 1E-9L) << named.name << " " << double(fraction);
      EXPECT_GT(e.rhoL, e.rhoV) << named.name;
    }
  }
}

// The critical temperature of the fluid's own equation, the highest at
// which its isotherm has two phases, by bisection from 0.98 Tcrit.
Extended EquationCriticalTemperature(HelmholtzFluid& f) {
  Extended low = 0.98L * f.Tcrit, high = 1.02L * f.Tcrit;
  for (int k = 0; k < 40; ++k) {
    const Extended mid = (low + high) / 2;
    (EquilibriumAt(f, mid).solved ? low : high) = mid;
  }
  return low;
}

// Next to the critical point, at T = Tcrit (1 - 0.02 x 0.93^(i-1)), i = 1..80
// (0.98 to 0.99993 Tcrit): the (T, x) calls give two phases in equilibrium,
// the liquid the denser, |g'' - g'| within 1E-9 of h'' - h', and rho' - rho''
// within 30 % of the power law B (1 - T/Tc)^beta fitted to the fluid's own
// points, Tc the equation's own critical temperature, so that no point
// collapses onto the trivial solution rho' = rho'' (where the identities
// hold too).  Points above Tc (the last 0.1 K, or more for the substitute
// equations) give the critical point carried on, with a warning.  A vapour at
// 0.99 and 0.998 of P_sat within 5 K of Tcrit is less dense than the
// saturated vapour.
TEST_F(PhaseEquilibriumTest, SaturationNextToTheCriticalPoint) {
  const std::set<std::string> substitutes = {"Propylene", "R227ea", "HydrogenSulfide", "R1234ze"};
  for (const NamedFluid& named : kEquilibriumFluids) {
    auto f = MakeEquilibriumFluid(named);
    const Extended Tc = EquationCriticalTemperature(*f);
    // Only the substitute equations lose more than the last 0.1 K.
    EXPECT_TRUE(substitutes.contains(named.name) || Tc > f->Tcrit - 0.1L)
        << named.name << ": " << double(f->Tcrit - Tc) << " K below Tcrit";
    std::vector<std::pair<Extended, Extended>> gaps;  // ln(1 - T/Tcrit), ln(rho' - rho'')
    for (int i = 1; i <= 80; ++i) {
      const Extended T = f->Tcrit * (1 - 0.02L * std::pow(0.93L, i - 1));
      const std::string at = std::string(named.name) + " i=" + std::to_string(i);
      const Side liquid = SideCall(*f, T, 0);
      const Side vapour = SideCall(*f, T, 1);
      ASSERT_EQ(ErrorState, 0) << at;
      if (AboveEquationCritical(EquilibriumAt(*f, T))) {
        EXPECT_GT(T, Tc) << at;
        EXPECT_EQ(liquid.v, vapour.v) << at;
        EXPECT_FALSE(warnings.lines.empty()) << at;
        continue;
      }
      const Extended dg = (vapour.h - T * vapour.s) - (liquid.h - T * liquid.s);
      EXPECT_LT(std::fabs(dg), 1E-9L * (vapour.h - liquid.h)) << at << ": " << double(dg);
      ASSERT_GT(vapour.v, liquid.v) << at;
      gaps.emplace_back(std::log(1 - T / Tc), std::log(1 / liquid.v - 1 / vapour.v));
    }
    // The least-squares line through the points.
    const Extended n = gaps.size();
    Extended sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : gaps) {
      sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const Extended beta = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const Extended lnB = (sy - beta * sx) / n;
    for (const auto& [x, y] : gaps) {
      EXPECT_LT(std::fabs(std::exp(y - lnB - beta * x) - 1), 0.3L)
          << named.name << " at 1 - T/Tc = " << double(std::exp(x)) << ", beta " << double(beta);
    }
    // 5 K and closer; helium's 1 % of Tcrit and closer.
    const Extended widest = std::min(5.0L, 0.01L * f->Tcrit);
    for (const Extended part : {1.0L, 0.4L, 0.2L, 0.1L, 0.02L}) {
      const Extended below = part * widest;
      const Extended T = f->Tcrit - below;
      if (AboveEquationCritical(EquilibriumAt(*f, T))) continue;
      const Extended rhoV = 1 / SideCall(*f, T, 1).v;
      const Extended Ps = PsatCall(*f, T);
      for (const Extended ofPs : {0.99L, 0.998L}) {
        test::Inputs(*f, IndicatorT, IndicatorP);
        const Extended v = f->Volume({T - KelvinOffset, ofPs * Ps, 0});
        EXPECT_LT(1 / v, rhoV) << named.name << " " << double(below) << " K below Tcrit, "
                               << double(ofPs) << " P_sat";
      }
    }
    ErrorState = 0;
  }
}

}  // namespace
}  // namespace zol
