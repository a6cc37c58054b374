// States at the edges of the Helmholtz flashes: the density of a dilute gas,
// a P-h target below the fluid's range, and the second derivatives next to
// the critical point.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <memory>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/helmholtz_fluid.h"
#include "tests/properties/helmholtz/real_fluid_test_support.h"

namespace zol {
namespace {

using test::KelvinOffset;

std::unique_ptr<HelmholtzFluid> MakeFlashFluid(test::FluidInit init) {
  PropertyObjectPtr object = init();
  return std::unique_ptr<HelmholtzFluid>(static_cast<HelmholtzFluid*>(object.release()));
}

class FlashEdgesTest : public test::RealFluidTest {};

// The (T, P) density of a dilute gas converges like every other state's.
// References: Steam_IAPWS from python3-iapws 1.5.2 (IAPWS95 at (T, rho),
// density solved to |p/P - 1| < 1E-15); Methanol and R134a from the residual
// parts in ../shared/data/helmholtz with ZOL's R and M, 30 digits.
TEST_F(FlashEdgesTest, DiluteGasDensityConverges) {
  struct Case {
    test::FluidInit init;
    const char* name;
    Extended T, P, rho;  // C, kPa, kg/m^3
  };
  const Case cases[] = {
      {InitHelmholtzSteamIAPWS, "Steam_IAPWS", 0.01L, 0.0611654771L, 0.0004852038945795269L},
      {InitHelmholtzSteamIAPWS, "Steam_IAPWS", 25, 0.0950978802L, 0.0006911431533909591L},
      {InitHelmholtzSteamIAPWS, "Steam_IAPWS", 500, 1, 0.002802533582762321L},
      {InitHelmholtzMethanol, "Methanol", 26.850000000000023L, 0.1L, 0.001284675685987454L},
      {InitHelmholtzR134a, "R134a", -23.149999999999977L, 0.1L, 0.0049088773129271318L},
  };
  for (const Case& c : cases) {
    auto f = MakeFlashFluid(c.init);
    test::Inputs(*f, IndicatorT, IndicatorP);
    const Extended v = f->Volume({c.T, c.P, 0});
    EXPECT_TRUE(test::Near(1 / v, c.rho, 1E-11)) << c.name << " at " << double(c.P) << " kPa";
    EXPECT_EQ(ErrorState, 0) << c.name;
  }
}

// A P-h or P-u target below any liquid state of the fluid's range at that
// pressure gives the property's range message, not a floating-point fault.
TEST_F(FlashEdgesTest, EnergyBelowTheRangeGivesTheRangeMessage) {
  struct Case {
    test::FluidInit init;
    const char* name;
    std::int32_t code;
    Extended P, Y;
  };
  const Case cases[] = {
      {InitHelmholtzSteamIAPWS, "Steam_IAPWS", IndicatorH, 1000, -1000},
      {InitHelmholtzCarbonDioxide, "CarbonDioxide", IndicatorH, 1000, -1E5L},
      {InitHelmholtzSteamIAPWS, "Steam_IAPWS", IndicatorU, 1000, -1000},
  };
  for (const Case& c : cases) {
    auto f = MakeFlashFluid(c.init);
    std::feclearexcept(FE_ALL_EXCEPT);
    test::Inputs(*f, IndicatorP, c.code);
    f->Volume({c.P, c.Y, 0});
    EXPECT_EQ(ErrorState, ErrPropertyInputOutOfRange) << c.name;
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << c.name;
    const std::string text = GetMessageText(ErrPropertyInputOutOfRange);
    EXPECT_NE(text.find("the lowest at 1000 kPa"), std::string::npos) << text;
    ErrorState = 0;
  }
  // A liquid within the range is still found.
  auto water = MakeFlashFluid(InitHelmholtzSteamIAPWS);
  test::Inputs(*water, IndicatorP, IndicatorH);
  EXPECT_TRUE(test::Near(water->Temperature({1000, 84.8L, 0}), 20, 1E-2));
  EXPECT_EQ(ErrorState, 0);
}

// cv and the sound speed at 1.002 Tcrit and the critical density against
// 30-digit evaluations of the residual parts in ../shared/data/helmholtz
// (ZOL's R and M); the ideal-gas cv0 is ZOL's own, Cv at P0 = 1E-4 Pcrit
// plus the residual difference there.
TEST_F(FlashEdgesTest, SecondDerivativesNextToTheCriticalPoint) {
  struct Case {
    test::FluidInit init;
    const char* name;
    Extended T, rho, P0, cvShift;  // C, kg/m^3, kPa, kJ/kg-K
    Extended R, Tk, dPdrho, dPdT;  // kJ/kg-K, K, kPa m^3/kg, kPa/K over rho
  };
  const Case cases[] = {
      {InitHelmholtzBenzene, "Benzene", 289.99404000000004L, 304.79224360000001L,
       0.49063078657023029L, 0.41333458569575349L, 0.10644322624750678L, 563.14404000000002L,
       0.0030078085666375372L, 1.9088009921601256L},
      {InitHelmholtzCarbonDioxide, "CarbonDioxide", 31.586456400000031L, 467.60000128199999L,
       0.73771672470321159L, 1.1823055063394076L, 0.18892069984094523L, 304.73645640000001L,
       0.002614719961110019L, 1.9297004007536674L},
  };
  for (const Case& c : cases) {
    auto f = MakeFlashFluid(c.init);
    test::Inputs(*f, IndicatorT, IndicatorP);
    const Extended cv = f->Cv({c.T, c.P0, 0}) + c.cvShift;
    test::Inputs(*f, IndicatorT, IndicatorV);
    const PropertyInputs in{c.T, 1 / c.rho, 0};
    EXPECT_TRUE(test::Near(f->Cv(in), cv, 1E-8)) << c.name;
    const Extended w = std::sqrt(1000 * c.R * c.Tk * (c.dPdrho + c.dPdT * c.dPdT * c.R / cv));
    EXPECT_TRUE(test::Near(f->SoundSpeed(in), w, 1E-8)) << c.name;
    EXPECT_EQ(ErrorState, 0) << c.name;
  }
}

}  // namespace
}  // namespace zol
