// Reference states of enthalpy and entropy, set by a fluid's constructor in
// its substance-table entry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/property_caches.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "properties/helmholtz/helmholtz_fluid.h"
#include "properties/helmholtz/iapws95_water.h"

namespace zol {
namespace {

constexpr std::int32_t R134aEntry = 47;
constexpr std::int32_t WaterAlias = 42;  // R718, an entry of another family

// h and s of saturated liquid at T (C), through the fluid's operations.
std::pair<Extended, Extended> SaturatedLiquid(HelmholtzFluid& fluid, Extended T) {
  fluid.NInputs = 2;
  fluid.Indicator = {IndicatorT, IndicatorX, 0};
  return {fluid.Enthalpy({T, 0, 0}), fluid.Entropy({T, 0, 0})};
}

TEST(HelmholtzReference, ChoicesTheFluidCannotMeet) {
  struct Case {
    std::uint8_t choice;
    Extended Tcrit, Pcrit;
    const char* code;
  };
  const Case cases[] = {
      {1, 647.096L, 101.3L, "NBP"}, {2, 233.15L, 22064, "ASH"}, {3, 273.15L, 22064, "IIR"}};
  for (const Case& c : cases) {
    SteamIapws95 fluid;
    fluid.Tcrit = c.Tcrit;
    fluid.Pcrit = c.Pcrit;
    SubstanceRec& entry = SubstanceTable[SteamIapwsSubstance];
    entry.RefState = c.choice;
    entry.RefOffsetH = entry.RefOffsetS = 5;
    ErrorState = 0;
    InitHelmholtzReference(fluid);
    EXPECT_EQ(ErrorState, ErrReferenceOptionInvalid) << c.code;
    EXPECT_EQ(GetMessageText(ErrorState),
              std::string("The ") + c.code + " reference option is not valid for Steam_IAPWS.");
    EXPECT_EQ(entry.RefOffsetH, 0) << c.code;
    EXPECT_EQ(entry.RefOffsetS, 0) << c.code;
  }
}

// The normal boiling point the fluid cannot reach: its state fails (here
// below the equation's range), and 674 replaces that error.
TEST(HelmholtzReference, ABoilingPointThatFailsLeavesNoOffsets) {
  SteamIapws95 fluid;
  fluid.Tmin = 400;
  SubstanceRec& entry = SubstanceTable[SteamIapwsSubstance];
  entry.RefState = 1;
  entry.RefOffsetH = entry.RefOffsetS = 5;
  InitHelmholtzReference(fluid);
  EXPECT_EQ(GetMessageText(ErrorState), "The NBP reference option is not valid for Steam_IAPWS.");
  EXPECT_EQ(entry.RefOffsetH, 0);
  EXPECT_EQ(entry.RefOffsetS, 0);
}

TEST(HelmholtzReference, AnEntryNamedR134aStartsAtSaturatedLiquidAt233K) {
  SteamIapws95 fluid;
  fluid.DataSubstanceNo = R134aEntry;
  ASSERT_EQ(SubstanceTable[R134aEntry].Name, "R134a");
  InitHelmholtzReference(fluid);
  const auto [h, s] = SaturatedLiquid(fluid, -40);
  EXPECT_NEAR(double(h), 0, 1E-12);
  EXPECT_NEAR(double(s), 0, 1E-14);

  SubstanceTable[R134aEntry].Name = "r134a";
  InitHelmholtzReference(fluid);
  EXPECT_EQ(SubstanceTable[R134aEntry].RefOffsetH, 0);
  EXPECT_GT(std::fabs(SaturatedLiquid(fluid, -40).first), 1);
}

TEST(HelmholtzReference, AnAliasTakesTheOffsetsOfItsPrimaryEntry) {
  SubstanceTable[WaterAlias].RefState = 3;  // stored only under the alias
  SteamIapws95 fluid;
  fluid.SubstanceNo = WaterAlias;
  InitHelmholtzReference(fluid);
  EXPECT_EQ(SubstanceTable[SteamIapwsSubstance].RefOffsetH, 0);
  EXPECT_EQ(SubstanceTable[WaterAlias].RefOffsetH, 0);

  SubstanceTable[SteamIapwsSubstance].RefState = 3;
  InitHelmholtzReference(fluid);
  EXPECT_NE(SubstanceTable[SteamIapwsSubstance].RefOffsetH, 0);
  const auto [h, s] = SaturatedLiquid(fluid, 0);
  EXPECT_NEAR(double(h), 200, 1E-12);
  EXPECT_NEAR(double(s), 1, 1E-14);
}

TEST(HelmholtzReference, TheObjectsInputsAreLeftAsTheyWere) {
  SubstanceTable[SteamIapwsSubstance].RefState = 1;
  SteamIapws95 fluid;
  InitHelmholtzReference(fluid);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(fluid.NInputs, 0);
  EXPECT_EQ(fluid.Indicator, (std::array<std::int32_t, 3>{}));
}

// Water that counts the enthalpies it computes: fixing a reference point
// takes one.
class CountingWater : public SteamIapws95 {
 public:
  Extended Enthalpy(const PropertyInputs& in) override {
    ++Enthalpies;
    return SteamIapws95::Enthalpy(in);
  }
  int Enthalpies = 0;
};

// The objects of one fluid fix its reference point once; a change of the
// point or of the units, a failed point or the property caches forgotten
// make the next object fix it again, and every object ends with the offsets
// it would have fixed itself.
TEST(HelmholtzReference, ObjectsTakeOverTheOffsetsOfTheirPoint) {
  SubstanceRec& entry = SubstanceTable[SteamIapwsSubstance];
  struct Step {
    const char* what;
    std::uint8_t choice;
    EnergyType energy;
    Extended Tmin;  // 400 K: the boiling point fails
    bool forget;
    bool fixes;
  };
  const Step steps[] = {
      {"first IIR", 3, kJoule, 273.149L, false, true},
      {"IIR again", 3, kJoule, 273.149L, false, false},
      {"IIR in J", 3, Joule, 273.149L, false, true},
      {"IIR in J again", 3, Joule, 273.149L, false, false},
      {"IIR in kJ", 3, kJoule, 273.149L, false, true},
      {"caches forgotten", 3, kJoule, 273.149L, true, true},
      {"NBP", 1, kJoule, 273.149L, false, true},
      {"NBP failing, caches forgotten", 1, kJoule, 400, true, true},
      {"NBP after the failure", 1, kJoule, 273.149L, false, true},
      {"NBP again", 1, kJoule, 273.149L, false, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    entry.RefState = step.choice;
    UnitSettings.EUnits = step.energy;
    if (step.forget) InvalidatePropertyCaches();
    CountingWater fluid;
    fluid.Tmin = step.Tmin;
    ErrorState = 0;
    InitHelmholtzReference(fluid);
    EXPECT_EQ(fluid.Enthalpies, step.fixes ? 1 : 0);
    if (step.Tmin != 273.149L) {
      EXPECT_EQ(ErrorState, ErrReferenceOptionInvalid);
      continue;
    }
    EXPECT_EQ(ErrorState, 0);
    const Extended h = entry.RefOffsetH, s = entry.RefOffsetS;
    // Fixed afresh, with nothing kept.
    InvalidatePropertyCaches();
    CountingWater fresh;
    InitHelmholtzReference(fresh);
    EXPECT_EQ(fresh.Enthalpies, 1);
    EXPECT_EQ(entry.RefOffsetH, h);
    EXPECT_EQ(entry.RefOffsetS, s);
    EXPECT_NE(h, 0);
  }
}

}  // namespace
}  // namespace zol
