/*
 * Checks the integer code that packs a plot kind and a plot item, in both directions. Codes form a
 * grid with the kind in the tens and the item in the units, plus two single codes beside it;
 * anything else decodes to no item.
 */
#include "core/property_plot_mode.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

constexpr PropertyPlotType kTypes[] = {
    PropertyPlotType::TS,  PropertyPlotType::TV, PropertyPlotType::PV, PropertyPlotType::PH,
    PropertyPlotType::Psy, PropertyPlotType::HS, PropertyPlotType::TH};

TEST(PropertyPlotMode, EveryItemOfEveryKindDecodesToItself) {
  for (PropertyPlotType type : kTypes) {
    for (int i = 0; i <= static_cast<int>(PlotItem::SecondFamilyLine); ++i) {
      const auto item = static_cast<PlotItem>(i);
      const std::int32_t code = PlotModeCode(type, item);
      // Kind 5 (HS) with item 6 gives 10 * 6 + 6 = 66.
      EXPECT_EQ(code, 10 * (static_cast<int>(type) + 1) + i);
      const PropertyPlotMode mode = DecodePlotMode(code);
      EXPECT_EQ(mode.type, type) << code;
      EXPECT_EQ(mode.item, item) << code;
    }
  }
}

// These two codes drop the kind: 1 is returned whatever kind is passed, and 99 decodes as TV even
// when encoded from TS.
TEST(PropertyPlotMode, TheTwoModesOutsideTheGridAndTheUnknownOnes) {
  EXPECT_EQ(DecodePlotMode(1).item, PlotItem::BasicValues);
  EXPECT_EQ(PlotModeCode(PropertyPlotType::PH, PlotItem::BasicValues), 1);
  const PropertyPlotMode isentrope = DecodePlotMode(99);
  EXPECT_EQ(isentrope.item, PlotItem::IsentropeByTemperature);
  EXPECT_EQ(isentrope.type, PropertyPlotType::TV);
  EXPECT_EQ(PlotModeCode(PropertyPlotType::TS, PlotItem::IsentropeByTemperature), 99);
  // Items end at 6 and kinds at 7x, so 17 and 80 both miss the grid.
  for (std::int32_t code : {0, 2, 9, 17, 19, 47, 80, 81, 98, 100, 110, -11}) {
    EXPECT_EQ(DecodePlotMode(code).item, PlotItem::None) << code;
  }
}

TEST(PropertyPlotMode, PressureAxisAndKindLists) {
  EXPECT_TRUE(DecodePlotMode(33).PressureAxis());
  EXPECT_TRUE(DecodePlotMode(43).PressureAxis());
  EXPECT_FALSE(DecodePlotMode(63).PressureAxis());
  const PropertyPlotMode hsLine = DecodePlotMode(66);
  // Is needs both the item and one of the listed kinds to match.
  EXPECT_TRUE(hsLine.Is(PlotItem::SecondFamilyLine, {PropertyPlotType::TS, PropertyPlotType::HS}));
  EXPECT_FALSE(hsLine.Is(PlotItem::SecondFamilyValues, {PropertyPlotType::HS}));
  EXPECT_FALSE(hsLine.Is(PlotItem::SecondFamilyLine, {PropertyPlotType::TS}));
  EXPECT_TRUE(DecodePlotMode(25).AsksValues());
  EXPECT_FALSE(DecodePlotMode(26).AsksValues());
}

}  // namespace
}  // namespace zol
