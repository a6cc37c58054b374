/*
 * Builds a plot of a regression's predicted values against the actual ones, with the diagonal on
 * which perfect predictions would lie. MakeRegressionPlot creates and shows the plot first, then
 * fills WorkingPlot with the symbol curve, the titles and the diagonal, and redraws at the end.
 * One range, taken over both sets of values, scales both axes alike. The order matters: the titles
 * are placed by the scaled limits, and the diagonal is a copy of the finished curve that inherits
 * its axes.
 */
#include "plot/regression_plot.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/alerts.h"
#include "core/display_names.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/windows/plot_window.h"
#include "plot/axis_limits.h"
#include "plot/plot_list.h"
#include "plot/plot_records.h"
#include "plot/plot_view_link.h"

namespace zol {

namespace {

// The axis sides of the plot settings: 1 the bottom (X), 2 the left (Y).
constexpr int BottomAxis = 1, LeftAxis = 2;
constexpr SmallInt LabelDigits = 3;
constexpr std::size_t AxisNameLength = 30;

}  // namespace

// A range too narrow to round keeps its ends; any other takes the program's
// one rounding of axis limits.
RegressionAxis ScaleRegressionAxis(Extended min, Extended max) {
  // Five intervals unless rounding decides otherwise: 0 to 10 gets a step of 2.
  RegressionAxis axis{min, max, 5, (max - min) / 5};
  // An unset maximum is also returned unrounded.
  if (std::fabs(max) == UnsetValue || std::fabs(max - min) < 1E-6L) return axis;
  const RoundedAxis rounded = RoundAxisLimits(min, max, false);
  axis.Min = rounded.Min;
  axis.Max = rounded.Max;
  axis.Intervals = rounded.MajorTicks;
  // Worked out again from the rounded ends, so that the intervals fill the axis exactly: 0 to 12
  // in 6 intervals gives 2.
  axis.Step = (axis.Max - axis.Min) / axis.Intervals;
  return axis;
}

namespace {

// Index 1 is X and 2 is Y; both get the same limits and step.
void ScaleCurve(PlotInfoRec& curve, const RegressionAxis& axis) {
  for (int a = 1; a <= 2; ++a) {
    curve.MinV[a] = axis.Min;
    curve.MaxV[a] = axis.Max;
    curve.MajorTicks[a] = static_cast<SmallInt>(axis.Intervals);
    curve.Interval[a] = axis.Step;
    curve.Style[a] = Auto;
    curve.PlotDigits[a] = LabelDigits;
  }
}

// Needs the curve already scaled, since the left title is placed by the width of the axis labels.
// A title that NewText does not supply is left out.
void AddTitles(const RegressionPlotData& data, const PlotInfoRec& curve, std::int32_t plotNo) {
  const TRect area = WorkingPlot.PlotRect();
  const std::string name = data.Name + " " + data.Units;
  // A quarter larger than the axis font, multiplied before the integer division: 10 gives 12,
  // where 5 / 4 first would give 10.
  const SmallInt xSize = static_cast<SmallInt>(FormatInfo.AxisSizeNo[BottomAxis] * 5 / 4);
  if (PlotTextRec* t = NewText(
          plotNo, name, OrientationType::Horizontal, 0, FormatInfo.AxisFontNo[BottomAxis], xSize,
          FormatInfo.AxisStyleNo[BottomAxis], FormatInfo.AxisColorNo[BottomAxis], false)) {
    t->IsAxisTitle = 1;
    t->theRect.Top = static_cast<SmallInt>(area.Bottom + EquationLineHeight * 6 / 5 + 5);
    // Centred on the plot area: from 100 to 500 with a name 80 wide, the left edge is 300 - 40 =
    // 260.
    t->theRect.Left =
        static_cast<SmallInt>((area.Left + area.Right) / 2 - NameDisplayWidth(name) / 2);
    t->theRect.Right = t->theRect.Bottom = 999;
  }
  const std::string predicted = name + " (predicted)";
  const SmallInt ySize = static_cast<SmallInt>(FormatInfo.AxisSizeNo[LeftAxis] * 5 / 4);
  if (PlotTextRec* t = NewText(
          plotNo, predicted, OrientationType::Vertical, 0, FormatInfo.AxisFontNo[LeftAxis], ySize,
          FormatInfo.AxisStyleNo[LeftAxis], FormatInfo.AxisColorNo[LeftAxis], false)) {
    t->IsAxisTitle = 2;
    const DecForm form{Auto, LabelDigits};
    const std::size_t label =
        std::max(ValueToText(form, curve.MinV[2]).size(), ValueToText(form, curve.MaxV[2]).size());
    // Leaves room for the longer of the two end labels plus 25. With the area at 100 and 4
    // characters of 7 each, the title starts at 47; the next line keeps it from going below 5.
    const int left = area.Left - static_cast<int>(label) * EquationCharWidth - 25;
    t->theRect.Left = static_cast<SmallInt>(std::max(left, 5));
    // This title runs vertically, so its display width is centred over the area's height.
    t->theRect.Top =
        static_cast<SmallInt>((area.Top + area.Bottom) / 2 - NameDisplayWidth(predicted) / 2);
    t->theRect.Right = t->theRect.Bottom = 999;
  }
}

}  // namespace

std::int32_t MakeRegressionPlot(const RegressionPlotData& data) {
  CreateMPRPtr();
  const auto plotNo = static_cast<std::int32_t>(PlotList.size());
  ShowPlot(plotNo);
  // Plot numbers start at 1 and tab indexes at 0: plot 3 is tab 2.
  PlotTabIndex = plotNo - 1;
  PlotWInfoRec& info = WorkingPlot.PlotWInfo;

  auto* curve = new PlotInfoRec;
  // Both ends count, so points 3 to 10 are 8. Actual and Predicted are expected to hold one value
  // for each of them.
  const std::int32_t n = data.LastPt - data.FirstPt + 1;
  try {
    curve->XYData[1] = std::vector<Extended>(data.Actual);
    curve->XYData[2] = std::vector<Extended>(data.Predicted);
  } catch (const std::bad_alloc&) {
    // The curve is not yet linked into the plot, so it is freed here; the new plot is then
    // disposed of and 0 tells the caller that none was made.
    delete curve;
    SetErrorArg(1, std::to_string(ErrOutOfMemory));
    ShowAlert(GetMessageText(ErrOutOfMemoryNumbered), AlertWarning, true);
    DisposePlot(plotNo);
    return 0;
  }
  curve->NPts = static_cast<SmallInt>(n);
  curve->PlotType = PlotTypeInd::Symbols;
  curve->SymbolNo = 8;
  curve->SymbolSize = 7;
  curve->ColorNo = 0;
  curve->LineNo = 0;
  curve->SymbolShowEvery = 1;
  curve->HotWire = false;
  curve->TableNo = RegressionCurveTable;
  curve->PlotNo = 1;
  curve->XScale = curve->YScale = 1;
  curve->FirstRun = static_cast<SmallInt>(data.FirstPt);
  curve->LastRun = static_cast<SmallInt>(data.LastPt);
  curve->AxisName[1] = data.Name.substr(0, AxisNameLength);
  // Cut after the suffix is added, so a name of 25 characters keeps only " (pre" of it.
  curve->AxisName[2] = (data.Name + " (predicted)").substr(0, AxisNameLength);

  // Starts from the first actual value, or 0 when there is none, and widens over both sets: actual
  // 2 to 9 and predicted 1 to 11 give 1 to 11.
  Extended low = data.Actual.empty() ? 0 : data.Actual.front(), high = low;
  for (const auto* values : {&data.Actual, &data.Predicted})
    for (Extended v : *values) {
      low = std::min(low, v);
      high = std::max(high, v);
    }
  ScaleCurve(*curve, ScaleRegressionAxis(low, high));
  info.FirstPlotInfo = curve;
  AddTitles(data, *curve, plotNo);

  auto* line = new PlotInfoRec(*curve);
  // The ends are the unrounded extremes, with X equal to Y, so the line spans the data rather than
  // the whole axis.
  line->XYData[1] = std::vector<Extended>{low, high};
  line->XYData[2] = std::vector<Extended>{low, high};
  line->NPts = 2;
  line->PlotType = PlotTypeInd::Lines;
  line->LineNo = 1;
  line->SymbolNo = 0;
  line->ColorNo = 2;
  line->FirstRun = 1;
  line->LastRun = 2;
  line->TableNo = CorrelationLineTable;
  line->PlotNo = 2;
  line->AxisName[2] = "Line of perfect correlation";
  // Ends the list at the diagonal, whatever link the copy brought along, before it is hung behind
  // the symbols.
  line->next = nullptr;
  curve->next = line;

  MPRFreshen(plotNo);
  WindowOf<PlotWindow>().ShowFocus();
  PlotView().Repaint();
  return plotNo;
}

}  // namespace zol
