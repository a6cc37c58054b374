// Reference states of enthalpy and entropy, set by a fluid's constructor in
// its substance-table entry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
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

}  // namespace
}  // namespace zol
