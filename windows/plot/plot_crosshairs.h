// The crosshair of the Plot window and its read-out: the axis values at the
// pointer (second axes too), the units of property-plot axes, Z of a
// colour-band plot, angle and radius of a polar plot, and on a property
// plot the other properties of the substance at that state.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/types.h"
#include "plot/plot_records.h"
#include "windows/plot/plot_hit_test.h"

namespace zol {

// The scales of the read-out, by axis: 0 the second X axis, 1 X, 2 Y, 3 the
// second Y axis.  Values per pixel (decades on a logarithmic axis) and the
// value (its logarithm) at the axis origin.
struct CrossHairScales {
  std::array<Extended, 4> ScaleFactor{};
  std::array<Extended, 4> ScaleOffset{};
  std::array<bool, 4> IsLinear{};
  std::array<DecForm, 4> DForm{};
  std::array<bool, 4> Reversed{};
  bool HasDoubleX = false;
  bool HasDoubleY = false;
};

// The scales of axis arrayInd from axis `axis` (1 X, 2 Y) of the curve.
void SetDForm(CrossHairScales& scales, const PlotInfoRec& curve, int arrayInd, int axis);
// The scales of the working copy's plot.
CrossHairScales SetupCrossHairs();

// The client point kept inside the plot area.
PlotPoint ClampToPlotArea(PlotPoint client, SmallPoint scroll);
// The two red lines of the crosshair at a client point, in plot
// coordinates; none on a 3-D plot.
std::vector<ItemOutline> CrossHairs(PlotPoint client, SmallPoint scroll);

// The read-out at a point in plot coordinates: the status panel's text, or
// empty when the panel is emptied (outside a polar plot's circle, or where
// Z is unset).  Restores UnitSettings, PropUnitConversion and ErrorState.
std::string CoordInfo(const CrossHairScales& scales, PlotPoint p);

// Z of the colour-band plot whose grid lies in the curve's arrays, at
// (x, y): the plane through the nearest node and its two neighbours
// towards the point; false where it is unset.
bool BandValueAt(const PlotInfoRec& curve, Extended x, Extended y, Extended& z);

// While it lives the property functions work in the units of the working
// copy's plot (when it names them) with unit conversion on; UnitSettings,
// PropUnitConversion and ErrorState are put back on every way out.
class PlotUnitsInForce {
 public:
  PlotUnitsInForce();
  ~PlotUnitsInForce();
  PlotUnitsInForce(const PlotUnitsInForce&) = delete;
  PlotUnitsInForce& operator=(const PlotUnitsInForce&) = delete;

 private:
  UnitInfoRec units_;
  bool conversion_;
  int error_;
};

// The property values appended on a plot of a substance (TableNo < 0) at
// the axis values x and y; the whole text may be replaced (a psychrometric
// chart below saturation).
std::string PropertyReadout(const std::string& axisText, Extended x, Extended y);

}  // namespace zol
