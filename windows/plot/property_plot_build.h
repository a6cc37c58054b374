// Building a property plot: the lines of a substance's property diagram,
// asked of its property object, become the curves of a new plot with axes
// rounded to the data, axis titles, a title and a caption.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/property_object.h"
#include "core/property_plot_mode.h"
#include "core/types.h"
#include "plot/plot_records.h"

namespace zol {

// What the Property Plot dialog asks for.  Rows 1 to 6 of each family are
// positions 0 to 5: the row's value when it is ticked.
struct PropertyPlotChoice {
  std::int32_t substanceNo = 0;
  std::string substanceName;
  std::int32_t typeCode = 0;  // the substance table's SubstanceType
  PropertyPlotType kind = PropertyPlotType::TS;
  std::array<std::optional<Extended>, 6> firstFamily;
  std::array<std::optional<Extended>, 6> secondFamily;
  bool secondFamilyShown = true;
  bool qualityLines = false;
  // The psychrometric chart's temperature range and total pressure in the
  // user's units, and whether the temperature runs upward.
  Extended lowTemperature = 0, highTemperature = 0, pressure = 0;
  bool mollier = false;
};

// The TableNo of a property-plot curve: -(10 x (kind ordinal + 1) + item).
SmallInt PropertyCurveCode(PropertyPlotType kind, PlotItem item);

// The plot units of the current unit system: PlotUnitsDefined and the
// flags of the unit system, temperature scale, basis and pressure unit.
UnitSet CurrentPlotUnits();

// The second-family rows (0 to 5) a P-h build left out for want of points:
// the dialog unticks them.
using DroppedRows = std::array<bool, 6>;

// The plot draws the substance's saturation lines whatever isolines are
// chosen: a real fluid's plot other than the psychrometric chart.
bool DrawsSaturationDome(const PropertyPlotChoice& choice);

// Builds the plot as a new tab and shows it; answers its number, or 0 when
// no line gave points (then nothing is made).  A stop by the user makes
// nothing either and leaves ErrorState 58.
std::int32_t BuildPropertyPlot(PropertyObject& object, const PropertyPlotChoice& choice,
                               DroppedRows* dropped = nullptr);

// The same with the object of choice.substanceNo, made for the build and
// freed after it; 0 with ErrorState set when no object could be made.
std::int32_t BuildPropertyPlot(const PropertyPlotChoice& choice, DroppedRows* dropped = nullptr);

// Axis a (1 X, 2 Y) of the working plot rounded over the data of its curves
// and written into every curve.  A psychrometric chart reads only its
// saturation line, and keeps its temperature axis exactly over it.
void PropAxisLimits(int a, bool psychrometric = false, int temperatureAxis = 0);

// The value with its unit as an isoline's label writes it, for a unit code
// of SUnits: " 100\xB0C ", " 1.5E5 kPa ".
std::string LineLabelText(int unitCode, Extended value);

// The caption of a plot kind for a substance: "T-s: Steam" and the like.
std::string PropertyPlotCaption(PropertyPlotType kind, const std::string& name);

}  // namespace zol
