// The mode number of PropertyObject::PlotPoints: ten times the plot kind
// (the ordinal of PropertyPlotType plus one) plus an item, besides mode 1
// (the substance's basic values) and mode 99 (an isentrope of the T-v plot
// through temperatures).  Every family and the Property Plot dialog read and
// write it through these names only.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace zol {

// The property-plot kinds in the Property Plot dialog's order.
enum class PropertyPlotType : std::int8_t { TS, TV, PV, PH, Psy, HS, TH };

// What a mode asks for.  The first family of lines is the isotherms on the
// P-v and P-h plots and the isobars on the others; the second family the
// isochores on T-s and the isentropes on the others.  The psychrometric
// chart reads its own lines into the same items.
enum class PlotItem : std::int8_t {
  FirstFamilyValues,       // item 0: default values of the first family
  SaturatedLiquid,         // item 1
  SaturatedVapour,         // item 2
  FirstFamilyLine,         // item 3: one line of the first family
  QualityLine,             // item 4: one line of constant quality
  SecondFamilyValues,      // item 5: default values of the second family
  SecondFamilyLine,        // item 6: one line of the second family
  BasicValues,             // mode 1: molar mass and critical constants
  IsentropeByTemperature,  // mode 99: a T-v isentrope through temperatures
  None,                    // any other mode: does nothing
};

struct PropertyPlotMode {
  PropertyPlotType type = PropertyPlotType::TS;
  PlotItem item = PlotItem::None;

  bool Is(PlotItem wanted, std::initializer_list<PropertyPlotType> types) const;
  // An item of the default-value items 0 and 5.
  bool AsksValues() const {
    return item == PlotItem::FirstFamilyValues || item == PlotItem::SecondFamilyValues;
  }
  // The plot's Y axis is the pressure (P-v, P-h): its first family is
  // isotherms, and its saturation lines run by pressure.
  bool PressureAxis() const { return type == PropertyPlotType::PV || type == PropertyPlotType::PH; }
};

PropertyPlotMode DecodePlotMode(std::int32_t mode);

// The mode of one item of a plot kind (BasicValues and
// IsentropeByTemperature give 1 and 99 whatever the kind).
std::int32_t PlotModeCode(PropertyPlotType type, PlotItem item);

}  // namespace zol
