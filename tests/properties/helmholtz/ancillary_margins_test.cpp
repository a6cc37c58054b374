// A state of a pressure and a caloric property, or of a temperature and a
// pressure, that lies far enough from the ancillaries' saturation line
// takes its side from them and skips the phase equilibrium.  Each fluid's
// margins must stay well above the part by which its ancillaries miss the
// equilibrium, wherever the skip applies (below 0.98 Tcrit for the caloric
// test, up to Tcrit for the pressure test).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/helmholtz_fluid.h"
#include "properties/helmholtz/helmholtz_newton.h"

namespace zol {
namespace {

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct MarginCase {
  const char* name;
  PropertyObjectPtr (*init)();
};

class AncillaryMargins : public ::testing::TestWithParam<MarginCase> {
 protected:
  void SetUp() override {
    // The reset comes before the fluid is made, so that nothing left by the previous fluid's run
    // takes part in its construction.
    ResetAllGlobalState();
    object = GetParam().init();
  }
  // The cast is unchecked, so a row of the table may only name a factory that returns a
  // HelmholtzFluid.
  HelmholtzFluid& fluid() { return static_cast<HelmholtzFluid&>(*object); }
  // The lowest temperature of the equation's saturation line.
  Extended Lowest() {
    // A Ttriple of zero or less counts as not given and leaves Tmin alone. The 0.1 % on top keeps
    // the start just inside the line: with Tmin 270 and Ttriple 273 it is 273.273 K.
    return 1.001L * std::max(fluid().Tmin, fluid().Ttriple > 0 ? fluid().Ttriple : fluid().Tmin);
  }
  PropertyObjectPtr object;
};

TEST_P(AncillaryMargins, CaloricMissesStayFarInsideTheMargin) {
  HelmholtzFluid& f = fluid();
  // The sweep runs over pressure because that is the input of the flash being modelled. Its upper
  // end is the ancillary pressure at 0.98 Tcrit, where the caloric skip stops applying.
  const Extended lowest = f.SatPressureAnc(Lowest(), 0);
  const Extended highest = f.SatPressureAnc(0.98L * f.Tcrit, 0);
  Extended largestMiss = 0;
  for (int i = 0; i <= 100; ++i) {
    // Equal ratios rather than equal steps, since saturation pressure spans decades: from 1 to
    // 10000 the middle point is 100. Equal steps would leave the cold end almost untested.
    const Extended P = lowest * std::pow(highest / lowest, i / 100.0L);
    const Extended T = f.KeptSatTemperatureAnc(P, 0);
    const HelmholtzFluid::AncillaryDensities ancillary = f.SatDensitiesAnc(T, false);
    // The ancillary and the equilibrium are compared at the same pressure, each at its own
    // temperature, so the miss includes the error in temperature as well as the one in density.
    const Extended Te = f.SaturationTemperature(P, 0);
    const Extended rhoL = f.SaturatedLiquidDensity(Te), rhoV = f.SaturatedVaporDensity(Te);
    for (Caloric kind : {Caloric::H, Caloric::U, Caloric::S}) {
      // CaloricAt takes reduced variables, Tcrit / T and density times vcrit, so the results are
      // differences between like quantities and need no units.
      const Extended yL = CaloricAt(f, kind, f.Tcrit / T, ancillary.liquid * f.vcrit);
      const Extended yV = CaloricAt(f, kind, f.Tcrit / T, ancillary.vapor * f.vcrit);
      const Extended eL = CaloricAt(f, kind, f.Tcrit / Te, rhoL * f.vcrit);
      const Extended eV = CaloricAt(f, kind, f.Tcrit / Te, rhoV * f.vcrit);
      // The miss is a fraction of the distance between the two ancillary values, which makes one
      // margin usable for h, u and s alike. With yL = 100, yV = 300 and eL = 101 it is 0.005.
      largestMiss =
          std::max({largestMiss, std::fabs(eL - yL) / (yV - yL), std::fabs(eV - yV) / (yV - yL)});
    }
  }
  // An error during the sweep would make the largest miss meaningless, so the test ends here
  // instead of judging it.
  ASSERT_EQ(ErrorState, 0);
  // A miss of exactly zero would suggest that the equilibrium was not solved and the ancillaries
  // were compared with themselves.
  EXPECT_GT(largestMiss, 0);
  // The factor of 5 is the reserve demanded: a margin of 0.05 passes only if the largest miss
  // stays below 0.01.
  EXPECT_LT(5 * largestMiss, f.ClearOfTheLineMargin);
}

TEST_P(AncillaryMargins, PressureMissesStayFarInsideTheMargin) {
  HelmholtzFluid& f = fluid();
  // With a ratio of zero the pressure test never skips the equilibrium for this fluid, so there is
  // no margin to check.
  if (f.FarFromTheLine == 0) GTEST_SKIP() << "no pressure is far from the line";
  Extended largestMiss = 0;
  for (int i = 0; i <= 100; ++i) {
    // Even steps in temperature, ending at 0.9999 Tcrit: the skip applies up to Tcrit, but at the
    // critical point itself liquid and vapor are the same and there is no equilibrium left to
    // solve.
    const Extended T = Lowest() + (0.9999L * f.Tcrit - Lowest()) * i / 100;
    largestMiss =
        std::max(largestMiss, std::fabs(f.SatPressureAnc(T, 1) / f.SaturationPressure(T, 1) - 1));
  }
  ASSERT_EQ(ErrorState, 0);
  EXPECT_GT(largestMiss, 0);
  // FarFromTheLine is a pressure ratio below 1, so the margin is its distance from 1: a ratio of
  // 0.9 leaves 0.1 and allows a miss below 0.02.
  EXPECT_LT(5 * largestMiss, 1 - f.FarFromTheLine);
}

// Every fluid with a saturation line of its own equation (Air's is the
// pseudo-pure fluid's ancillaries).
const MarginCase kMarginCases[] = {
    MarginCase{"Acetone", InitHelmholtzAcetone},
    MarginCase{"Ammonia", InitHelmholtzAmmonia},
    MarginCase{"Argon", InitHelmholtzArgon},
    MarginCase{"Benzene", InitHelmholtzBenzene},
    MarginCase{"CarbonDioxide", InitHelmholtzCarbonDioxide},
    MarginCase{"CarbonMonoxide", InitHelmholtzCarbonMonoxide},
    MarginCase{"Cyclohexane", InitHelmholtzCyclohexane},
    MarginCase{"Deuterium", InitHelmholtzDeuterium},
    MarginCase{"Dimethylether", InitHelmholtzDimethylether},
    MarginCase{"Ethane", InitHelmholtzEthane},
    MarginCase{"Ethanol", InitHelmholtzEthanol},
    MarginCase{"Ethylene", InitHelmholtzEthylene},
    MarginCase{"Fluorine", InitHelmholtzFluorine},
    MarginCase{"Helium", InitHelmholtzHelium},
    MarginCase{"Hydrogen", InitHelmholtzHydrogen},
    MarginCase{"HydrogenSulfide", InitHelmholtzHydrogenSulfide},
    MarginCase{"Isobutane", InitHelmholtzIsobutane},
    MarginCase{"Isopentane", InitHelmholtzIsopentane},
    MarginCase{"Krypton", InitHelmholtzKrypton},
    MarginCase{"Methane", InitHelmholtzMethane},
    MarginCase{"Methanol", InitHelmholtzMethanol},
    MarginCase{"NButane", InitHelmholtzNButane},
    MarginCase{"NDecane", InitHelmholtzNDecane},
    MarginCase{"NDodecane", InitHelmholtzNDodecane},
    MarginCase{"NHeptane", InitHelmholtzNHeptane},
    MarginCase{"NHexane", InitHelmholtzNHexane},
    MarginCase{"NNonane", InitHelmholtzNNonane},
    MarginCase{"NOctane", InitHelmholtzNOctane},
    MarginCase{"NPentane", InitHelmholtzNPentane},
    MarginCase{"Neon", InitHelmholtzNeon},
    MarginCase{"Nitrogen", InitHelmholtzNitrogen},
    MarginCase{"Oxygen", InitHelmholtzOxygen},
    MarginCase{"ParaHydrogen", InitHelmholtzParaHydrogen},
    MarginCase{"Propane", InitHelmholtzPropane},
    MarginCase{"Propylene", InitHelmholtzPropylene},
    MarginCase{"R116", InitHelmholtzR116},
    MarginCase{"R123", InitHelmholtzR123},
    MarginCase{"R1234ze", InitHelmholtzR1234ze},
    MarginCase{"R124", InitHelmholtzR124},
    MarginCase{"R125", InitHelmholtzR125},
    MarginCase{"R134a", InitHelmholtzR134a},
    MarginCase{"R142b", InitHelmholtzR142b},
    MarginCase{"R143a", InitHelmholtzR143a},
    MarginCase{"R152a", InitHelmholtzR152a},
    MarginCase{"R218", InitHelmholtzR218},
    MarginCase{"R22", InitHelmholtzR22},
    MarginCase{"R227ea", InitHelmholtzR227ea},
    MarginCase{"R23", InitHelmholtzR23},
    MarginCase{"R245fa", InitHelmholtzR245fa},
    MarginCase{"R32", InitHelmholtzR32},
    MarginCase{"R41", InitHelmholtzR41},
    MarginCase{"RC318", InitHelmholtzRC318},
    MarginCase{"Siloxane1", InitHelmholtzSiloxane1},
    MarginCase{"Siloxane2", InitHelmholtzSiloxane2},
    MarginCase{"Siloxane3", InitHelmholtzSiloxane3},
    MarginCase{"SteamIAPWS", InitHelmholtzSteamIAPWS},
    MarginCase{"SulfurDioxide", InitHelmholtzSulfurDioxide},
    MarginCase{"SulfurHexafluoride", InitHelmholtzSulfurHexafluoride},
    MarginCase{"Toluene", InitHelmholtzToluene},
    MarginCase{"Xenon", InitHelmholtzXenon},
};

// A row added to the table runs through both tests, and the generator puts the fluid's name, not
// its index, in the report.
INSTANTIATE_TEST_SUITE_P(Fluids, AncillaryMargins, ::testing::ValuesIn(kMarginCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zol
