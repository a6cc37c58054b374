// The water type: its ancillary equations and constants.
#include <gtest/gtest.h>

#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/settings.h"
#include "properties/helmholtz/iapws95_water.h"

namespace zol {
namespace {

// The check values of the IAPWS saturation release (1992).
TEST(Iapws95Water, AncillariesGiveTheSaturationReleaseCheckValues) {
  SteamIapws95 water;
  EXPECT_NEAR(double(water.SatPressureAnc(273.16L, 0) * 1000), 611.657, 0.0005);
  const Extended T = 373.1243L;
  EXPECT_NEAR(double(water.SatPressureAnc(T, 0)), 101.325, 0.0005);
  EXPECT_NEAR(double(water.SatLiquidDensityAnc(T)), 958.365, 0.0005);
  EXPECT_NEAR(double(water.SatVaporDensityAnc(T)), 0.597586, 0.0000005);
  // A pure fluid: both sides alike.
  EXPECT_EQ(water.BubblePressureAnc(450), water.DewPressureAnc(450));
}

TEST(Iapws95Water, SaturationTemperatureByNewton) {
  SteamIapws95 water;
  const Extended T = water.SatTemperatureAnc(101.325L, 0);
  EXPECT_NEAR(double(T), 373.1243, 3E-4);
  // It stops as soon as the pressure is within 8E-6, not at the root.
  const Extended relative = std::fabs(water.SatPressureAnc(T, 0) / 101.325L - 1);
  EXPECT_LT(relative, 8E-6L);
  EXPECT_GT(relative, 1E-12L);
  // At the critical pressure the start (1.284) is lowered to 0.9996 and the
  // iterate that reaches 1 is held at 0.999999, which already passes.
  EXPECT_EQ(water.SatTemperatureAnc(22064, 0), 0.999999L * water.Tcrit);
  EXPECT_EQ(ErrorState, 0);
}

struct ConstantCase {
  const char* name;
  Extended (PropertyObject::*op)();
  Extended expected;
  UnitType units = SI;
  SpecificType specific = Mass;
  double tolerance = 0;  // relative; 0 exact
};

TEST(Iapws95Water, Constants) {
  const ConstantCase cases[] = {
      {"T_crit", &PropertyObject::T_crit, 373.946L, SI, Mass, 1E-18},
      {"P_crit", &PropertyObject::P_crit, 22064, SI, Mass, 1E-18},
      {"v_crit", &PropertyObject::v_crit, 1 / 322.0L},
      {"v_crit molar", &PropertyObject::v_crit, 18.015268L / 322, SI, Molar, 1E-18},
      {"T_triple", &PropertyObject::T_triple, 0.01L, SI, Mass, 1E-15},
      {"MolarMass", &PropertyObject::MolarMass, 18.015268L},
      {"IsIdealGas", &PropertyObject::IsIdealGas, 0},
      {"Dipole", &PropertyObject::Dipole, 1.8L},
      {"ek_LJ", &PropertyObject::ek_LJ, 809.1L},
      {"ek_LJ English", &PropertyObject::ek_LJ, 1456.38L, Eng, Mass, 1E-18},
      {"sigma_LJ", &PropertyObject::sigma_LJ, 2.641E-10L, SI, Mass, 1E-18},
      {"sigma_LJ English", &PropertyObject::sigma_LJ, 2.641E-10L / 0.3048L, Eng, Mass, 1E-18},
      {"Enthalpy_fusion", &PropertyObject::Enthalpy_fusion, 333.6059L, SI, Mass, 2E-7},
      {"Enthalpy_fusion molar", &PropertyObject::Enthalpy_fusion, 6010, SI, Molar},
      {"AcentricFactor", &PropertyObject::AcentricFactor, 0.344292L, SI, Mass, 2E-6},
  };
  for (const ConstantCase& c : cases) {
    UnitSettings.Units = c.units;
    UnitSettings.Specific = c.specific;
    SteamIapws95 water;
    const Extended got = (water.*c.op)();
    if (c.tolerance == 0) {
      EXPECT_EQ(got, c.expected) << c.name;
    } else {
      EXPECT_NEAR(double(got / c.expected), 1.0, c.tolerance) << c.name;
    }
    EXPECT_EQ(ErrorState, 0) << c.name;
  }
}

TEST(Iapws95Water, AnUnknownDipoleMomentIsReportedEvenWhenQuiet) {
  SteamIapws95 fluid;
  fluid.DipoleMoment = -1;
  fluid.Quiet = true;
  ErrorState = 17;  // also over a pending error
  EXPECT_EQ(fluid.Dipole(), -999);
  EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable);
  EXPECT_EQ(ErrorArgs[1], "Dipole");
}

}  // namespace
}  // namespace zol
