/*
 * Turns a property plot choice into a finished plot in two stages. First the property object is
 * asked for one line after another, and each usable line joins a curve chain while its value label
 * is only noted down. Then, if there are curves, the plot is opened, its axes are fitted, and
 * titles and noted labels are added. The anonymous helpers choose where along a line its label
 * sits, depending on the plot kind and on whether the fluid counts as an ideal gas. A stop by the
 * user leaves the build early, before anything has been opened.
 */
#include "windows/plot/property_plot_build.h"

#include <algorithm>
#include <cmath>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "properties/property_factory.h"
#include "windows/plot/property_plot_curves.h"
#include "windows/plot/property_plot_units.h"

namespace zol {

namespace {

// The values of the quality lines of each kind.
std::array<Extended, 4> QualityValues(PropertyPlotType kind) {
  switch (kind) {
    case PropertyPlotType::TV:
    case PropertyPlotType::PV: return {0.05L, 0.1L, 0.2L, 0.5L};
    case PropertyPlotType::HS: return {0.4L, 0.6L, 0.8L, 0.9L};
    default: return {0.2L, 0.4L, 0.6L, 0.8L};
  }
}

// Decides both the label places and, through DrawsSaturationDome, whether saturation lines are
// asked for. Type code -1 counts as ideal on the T-s plot only.
bool IsIdealGas(const PropertyPlotChoice& c) {
  return c.typeCode == 1 || (c.kind == PropertyPlotType::TS && c.typeCode == -1);
}

// Midway between points a and b, at the height of point a.
std::optional<LineLabel> Between(const std::vector<Extended>& x, const std::vector<Extended>& y,
                                 long a, long b, bool logarithmic) {
  Extended xa, ya, xb, yb;
  if (!PointOf(x, y, a, xa, ya) || !PointOf(x, y, b, xb, yb)) return std::nullopt;
  LineLabel label;
  // On a logarithmic axis the visual middle is the geometric mean: between 10 and 1000 it is 100,
  // where the plain mean would give 505.
  label.x1 = logarithmic ? std::exp((std::log(xa) + std::log(xb)) / 2) : (xa + xb) / 2;
  label.y1 = ya;
  return label;
}

std::optional<LineLabel> FirstFamilyAnchor(PropertyPlotType kind, bool idealGas, int r,
                                           const std::vector<Extended>& x,
                                           const std::vector<Extended>& y) {
  const long n = static_cast<long>(std::min(x.size(), y.size()));
  // Staggers the labels so that neighbouring rows do not line up: with 60 points row 1 gets point
  // 5 and row 6 point 55. Below 6 points the integer divisions give point 0, which no line has, so
  // there is no label.
  const long spread = (n / 6) * r - n / 12;
  switch (kind) {
    case PropertyPlotType::TS:
      return idealGas ? AtPoint(x, y, n / 2 + r, n / 2 + r + 1) : Between(x, y, 1, 2, false);
    case PropertyPlotType::TV:
      return idealGas ? AtPoint(x, y, spread, std::nullopt) : Between(x, y, 1, 2, true);
    case PropertyPlotType::PV: {
      if (!idealGas) return Between(x, y, 17, 18, true);
      LineLabel label;
      Extended unused;
      // x and y come from different points, which sets the label beside the line: with 60 points
      // row 1 takes x from point 5 and y from point 2.
      if (!PointOf(x, y, spread, label.x1, unused) ||
          !PointOf(x, y, (n / 6) * (r - 1) + 2, unused, label.y1))
        return std::nullopt;
      return label;
    }
    case PropertyPlotType::PH: {
      if (!idealGas) return Between(x, y, 17, 18, false);
      LineLabel label;
      Extended unused;
      // The label stands upright at the x of the line's first point and the height of its middle
      // point.
      if (!PointOf(x, y, 1, label.x1, unused) || !PointOf(x, y, n / 2, unused, label.y1))
        return std::nullopt;
      label.x2 = Vertical;
      return label;
    }
    case PropertyPlotType::HS:
      return idealGas ? AtPoint(x, y, spread, std::nullopt) : Between(x, y, r, r + 1, false);
    case PropertyPlotType::TH:
      return idealGas ? AtPoint(x, y, spread, std::nullopt) : Between(x, y, 1, 2, false);
    case PropertyPlotType::Psy: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<LineLabel> SecondFamilyAnchor(PropertyPlotType kind, bool idealGas, int s,
                                            const std::vector<Extended>& x,
                                            const std::vector<Extended>& y) {
  const long n = static_cast<long>(std::min(x.size(), y.size()));
  switch (kind) {
    case PropertyPlotType::TS: return AtPoint(x, y, 5, 6);
    case PropertyPlotType::TV:
    case PropertyPlotType::TH: return AtPoint(x, y, 1, 2);
    case PropertyPlotType::PV:
      // For a real fluid the row number itself staggers the labels: row 1 sits at point 1 and row
      // 6 at point 6, each sloped towards the next point.
      return idealGas ? AtPoint(x, y, n / 2, n / 2 + 1) : AtPoint(x, y, s, s + 1);
    case PropertyPlotType::PH:
      return idealGas ? AtPoint(x, y, n / 2, n / 2 + 1) : AtPoint(x, y, 2, 1);
    default: return std::nullopt;
  }
}

}  // namespace

SmallInt PropertyCurveCode(PropertyPlotType kind, PlotItem item) {
  return static_cast<SmallInt>(-PlotModeCode(kind, item));
}

// Only the settings tested here add a flag; with another pressure unit all three pressure flags
// stay off.
UnitSet CurrentPlotUnits() {
  UnitSet set = PlotUnitsDefined;
  if (UnitSettings.Units == SI) set |= SIPlot;
  if (UnitSettings.TUnits == CF) set |= CPlot;
  if (UnitSettings.Specific == Mass) set |= MassPlot;
  if (UnitSettings.PUnits == kP) set |= kPPlot;
  if (UnitSettings.PUnits == Pa) set |= PaPlot;
  if (UnitSettings.PUnits == MPa) set |= MPaPlot;
  return set;
}

bool DrawsSaturationDome(const PropertyPlotChoice& choice) {
  return choice.kind != PropertyPlotType::Psy && !IsIdealGas(choice);
}

// dropped may be null. Its entries are only ever set to true, so the caller passes it cleared.
std::int32_t BuildPropertyPlot(PropertyObject& object, const PropertyPlotChoice& choice,
                               DroppedRows* dropped) {
  const PropertyPlotType kind = choice.kind;
  StartPropertyPlotBuild();
  if (kind == PropertyPlotType::Psy) return BuildPsychrometricChart(object, choice);
  CurveChain curves(kind);
  LineRequest line{object, kind, {}, {}, 0};
  LineValues info{};
  LineValues scratch{};
  // The block holds all six row values at their own positions, with 0 for an unticked row; n tells
  // the object which row is wanted.
  for (int r = 0; r < 6; ++r) info[r] = choice.firstFamily[r].value_or(0);

  const bool idealGas = IsIdealGas(choice);
  std::vector<LineLabel> labels;
  const bool temperatureFirst = kind == PropertyPlotType::PV || kind == PropertyPlotType::PH;
  // The first family holds temperatures on the P-v and P-h plots and pressures on the others, so
  // its labels need different units.
  const int firstUnitCode = !temperatureFirst                                      ? 2
                            : kind == PropertyPlotType::PH && choice.typeCode == 3 ? 13
                                                                                   : 1;
  std::int32_t n = 0;
  if ((kind != PropertyPlotType::PH || !idealGas) && !line.Ask(PlotItem::BasicValues, n, scratch))
    return 0;
  if (DrawsSaturationDome(choice)) {
    const bool pressureAxis = kind == PropertyPlotType::PV || kind == PropertyPlotType::PH;
    // On P-v and P-h the saturation requests work on scratch, which keeps the first family's
    // values untouched. The other kinds pass info itself, so whatever a request writes there is
    // what the isolines below are asked for and labelled with.
    LineValues& satValues = pressureAxis ? scratch : info;
    const std::uint8_t spline =
        kind == PropertyPlotType::PH || kind == PropertyPlotType::HS ? 1 : 0;
    if (!line.Ask(PlotItem::SaturatedLiquid, n, satValues)) return 0;
    curves.Add(PlotItem::SaturatedLiquid, -999, 3, 0, spline, line.x, line.y, line.count);
    if (!line.Ask(PlotItem::SaturatedVapour, n, satValues)) return 0;
    curves.Add(PlotItem::SaturatedVapour, -999, 3, 0, 0, line.x, line.y, line.count);
  }

  for (int r = 1; r <= 6; ++r) {
    if (!choice.firstFamily[r - 1]) continue;
    n = r;
    if (!line.Ask(PlotItem::FirstFamilyLine, n, info)) return 0;
    // A P-v line needs at least 5 points, and P-h and h-s lines are dropped when the request left
    // an error. The other kinds are held only to the test for at least one point below.
    const bool keep = kind == PropertyPlotType::PV   ? line.count > 4
                      : kind == PropertyPlotType::PH ? ErrorState <= 0
                      : kind == PropertyPlotType::HS ? ErrorState <= 0
                                                     : true;
    // A failed isotherm of the P-h plot is reported, row by row.
    if (kind == PropertyPlotType::PH && ErrorState > 0)
      ShowAlert(GetMessageText(ErrorState), 0, true);
    if (!keep || line.count < 1) continue;
    curves.Add(PlotItem::FirstFamilyLine, info[r - 1], 1, 0, 0, line.x, line.y, line.count);
    // The anchor is taken after Add, which has cut x and y to the valid points; the anchor
    // positions are fractions of that length.
    if (auto label = FirstFamilyAnchor(kind, idealGas, r, line.x, line.y)) {
      label->unitCode = firstUnitCode;
      label->value = info[r - 1];
      labels.push_back(*label);
    }
  }

  // Each family answers false when the user stopped the build.
  auto qualityLines = [&] {
    if (!choice.qualityLines) return true;
    LineValues infoQ{};
    const auto values = QualityValues(kind);
    for (int q = 1; q <= 4; ++q) {
      infoQ[q - 1] = values[q - 1];
      n = q;
      if (!line.Ask(PlotItem::QualityLine, n, infoQ)) return false;
      if (line.count < 1) continue;
      curves.Add(PlotItem::QualityLine, values[q - 1], 1, 14, 0, line.x, line.y, line.count);
      // The label goes on the next-to-last point; a line of a single point would ask for point 0
      // and gets none.
      if (auto label = AtPoint(line.x, line.y, line.count - 1, std::nullopt)) {
        label->unitCode = 7;
        label->colorNo = 14;
        label->value = values[q - 1];
        labels.push_back(*label);
      }
    }
    return true;
  };
  auto secondFamily = [&] {
    if (kind == PropertyPlotType::HS || !choice.secondFamilyShown) return true;
    LineValues infoS{};
    const auto secondCount = std::count_if(choice.secondFamily.begin(), choice.secondFamily.end(),
                                           [](const auto& v) { return v.has_value(); });
    long read = 0;
    for (int s = 1; s <= 6; ++s) {
      if (!choice.secondFamily[s - 1]) continue;
      ++read;
      Extended v = *choice.secondFamily[s - 1];
      // Rounding comes before the request, so that the line is drawn for the same value its label
      // shows.
      if (kind == PropertyPlotType::TS || kind == PropertyPlotType::TV ||
          kind == PropertyPlotType::TH)
        v = RoundIsolineValue(2, v);
      infoS[s - 1] = v;
      n = s;
      if (!line.Ask(PlotItem::SecondFamilyLine, n, infoS)) return false;
      // Too short a P-v line is passed over silently, while a P-h row is reported through dropped
      // so that the dialog can untick it.
      if (kind == PropertyPlotType::PV && (ErrorState != 0 || line.count <= 4)) continue;
      if (kind == PropertyPlotType::PH && line.count < 3) {
        if (dropped) (*dropped)[s - 1] = true;
        continue;
      }
      if (line.count < 1) continue;
      curves.Add(PlotItem::SecondFamilyLine, v, 4, 12, 0, line.x, line.y, line.count);
      if (auto label = SecondFamilyAnchor(kind, idealGas, s, line.x, line.y)) {
        const bool last = read == secondCount;
        // Only the last ticked row's label carries the unit: with rows 1, 3 and 4 ticked,
        // secondCount is 3 and row 4 gets it. The others use code 7, as the quality lines do, and
        // so does every row of moist air.
        label->unitCode = !last || choice.typeCode == MoistAirType ? 7
                          : kind == PropertyPlotType::TS           ? -6
                                                                   : 5;
        label->colorNo = 12;
        label->value = v;
        labels.push_back(*label);
      }
    }
    return true;
  };
  // The order of the calls is the order of the curves in the plot; && keeps the other family from
  // being asked after a stop.
  const bool finished = kind == PropertyPlotType::TS ? secondFamily() && qualityLines()
                                                     : qualityLines() && secondFamily();
  // Leaves before EndPropertyPlotBuild, which would clear the stop that the caller still has to
  // see in ErrorState.
  if (!finished) return 0;
  EndPropertyPlotBuild();
  if (curves.Empty()) return 0;

  const std::int32_t number = OpenPropertyPlot(curves, choice);
  // The limits must be settled before the labels go on, because AddLineLabel places an anchor by
  // the axes and leaves out one that lies off the plot.
  PropAxisLimits(1);
  PropAxisLimits(2);
  AddPropAxisTitles();
  for (const LineLabel& label : labels) AddLineLabel(label, false);
  AddPropPlotTitle(choice.substanceName);
  FinishPropertyPlot(number);
  return number;
}

std::int32_t BuildPropertyPlot(const PropertyPlotChoice& choice, DroppedRows* dropped) {
  PropertyObjectPtr object = AllocatePropertyObject(choice.substanceNo);
  if (!object) return 0;
  return BuildPropertyPlot(*object, choice, dropped);
}

}  // namespace zol
