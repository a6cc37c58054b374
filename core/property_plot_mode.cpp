/*
 * Converts between a plot's mode number and its pair of plot kind and item. Both directions handle
 * modes 1 and 99 apart from the rest, which carry the kind in the tens and the item in the units.
 */
#include "core/property_plot_mode.h"

#include <algorithm>

namespace zol {

namespace {

constexpr std::int32_t BasicValuesMode = 1;
constexpr std::int32_t IsentropeByTemperatureMode = 99;
// Items 0 to 6 in the units digit.
constexpr std::int32_t LastGridItem = 6;

}  // namespace

bool PropertyPlotMode::Is(PlotItem wanted, std::initializer_list<PropertyPlotType> types) const {
  return item == wanted && std::find(types.begin(), types.end(), type) != types.end();
}

PropertyPlotMode DecodePlotMode(std::int32_t mode) {
  if (mode == BasicValuesMode) return {PropertyPlotType::TS, PlotItem::BasicValues};
  if (mode == IsentropeByTemperatureMode) {
    return {PropertyPlotType::TV, PlotItem::IsentropeByTemperature};
  }
  const std::int32_t kind = mode / 10;
  const std::int32_t item = mode % 10;
  // Mode 43 gives kind 4, so PH, and item 3, FirstFamilyLine. Units of 7 to 9 must be refused
  // here, since the cast would turn them into BasicValues, IsentropeByTemperature or None.
  if (mode < 0 || kind < 1 || kind > static_cast<std::int32_t>(PropertyPlotType::TH) + 1 ||
      item > LastGridItem) {
    return {};
  }
  return {static_cast<PropertyPlotType>(kind - 1), static_cast<PlotItem>(item)};
}

std::int32_t PlotModeCode(PropertyPlotType type, PlotItem item) {
  if (item == PlotItem::BasicValues) return BasicValuesMode;
  if (item == PlotItem::IsentropeByTemperature) return IsentropeByTemperatureMode;
  if (item == PlotItem::None) return 0;
  return 10 * (static_cast<std::int32_t>(type) + 1) + static_cast<std::int32_t>(item);
}

}  // namespace zol
