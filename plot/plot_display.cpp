/*
 * Draws the plot held in WorkingPlot, curve by curve along the chain, then its objects and text on
 * top. Before a curve is drawn, limits bound to main-block variables replace the stored ones in
 * the curve itself. The scale flags are reset at the start and updated after each curve; they tell
 * later curves whether a second axis has been dealt with, so the chain has to be walked in order.
 */
#include "plot/plot_display.h"

#include "core/model.h"
#include "core/variable_services.h"
#include "plot/axis_ticks.h"
#include "plot/curve_drawing.h"
#include "plot/formatted_text.h"
#include "plot/line_styles.h"
#include "plot/plot_axes.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_objects.h"
#include "plot/plot_view_link.h"
#include "plot/polar_plots.h"
#include "plot/scale_numbers.h"

namespace zol {

namespace {

// The value of main-block variable varNo bound to an axis limit, when it
// has one.
bool BoundValue(int varNo, Extended& value) {
  if (varNo <= 0 || MainBlock == nullptr || !MainVariableHasValue(varNo)) return false;
  const VariableRec& var = *MainBlock->Var(varNo);
  if (var.InUse == 0 || var.Value == LocalUnsetValue) return false;
  value = var.Value;
  return true;
}

// Entries first .. first + 2 of MinMaxVarNo (numbered from 1) bind the
// minimum, maximum and interval of coordinate c.
void TakeBoundLimits(PlotInfoRec& curve, int c, int first) {
  const auto& varNos = WorkingPlot.PlotWInfo.MinMaxVarNo;
  Extended* limits[] = {&curve.MinV[c], &curve.MaxV[c], &curve.Interval[c]};
  for (int j = 0; j < 3; ++j) {
    Extended value = 0;
    // An unbound entry leaves the stored limit as it is, so a curve can have a bound maximum and a
    // fixed minimum.
    if (BoundValue(varNos[first - 1 + j], value)) *limits[j] = value;
  }
}

void TakeBoundLimits(PlotInfoRec& curve) {
  // The entries run in threes: top axis from 1, bottom from 4, left from 7, right from 10.
  TakeBoundLimits(curve, 1, curve.XScale == 2 ? 1 : 4);
  TakeBoundLimits(curve, 2, curve.YScale == 2 ? 10 : 7);
}

void FillPlotRectangle(PlotCanvas& canvas) {
  const PlotWorkingCopy& w = WorkingPlot;
  canvas.Save();
  canvas.SetPen(WhiteTColor, 1, PenStyle::None);
  canvas.SetBrush(BrushStyle::Solid, WhiteTColor);
  canvas.Rectangle(w.PlotRect());
  canvas.Restore();
}

}  // namespace

void DrawCurveWithAxes(PlotCanvas& canvas, PlotInfoRec& curve, bool firstCurve) {
  SmoothingPoints points;
  if (curve.DoSpline == 1 || curve.DoSpline > 240) {
    PrepareSmoothingPoints(curve, points);
    FitSmoothing(curve, points);
  }
  if (curve.MinV[1] == 0 && curve.MaxV[1] == 0) return;
  CountDecades(curve);
  // The first curve draws its X axis in any case; a later one only when it is the first to use the
  // top axis.
  if (firstCurve || (curve.XScale == 2 && !ProcessedX2Scale)) DrawXAxis(canvas, curve, firstCurve);
  DrawYAxis(canvas, curve, firstCurve);
  DrawCurve(canvas, curve, points);
  DrawErrorBars(canvas, curve);
  SetPlotPen(canvas, 1, GlobalColor);
  if (curve.SymbolNo > 0) DrawCurveSymbols(canvas, curve);
  DrawPlotBorder(canvas);
  SetPlotPen(canvas, 1, GlobalColor);
  DrawZeroLines(canvas, curve);
}

void DisplayPlot(PlotCanvas& canvas) {
  // Read before SmoothingSampleCount is set to 200 below; afterwards this would be 201 whatever
  // the caller had chosen.
  SmoothingCellCount = SmoothingSampleCount + 1;
  PlotWorkingCopy& w = WorkingPlot;
  PlotInfoRec* first = w.PlotWInfo.FirstPlotInfo;
  if (first == nullptr) return;
  ProcessedX2Scale = ProcessedY2Scale = HasYGridLines = false;
  canvas.SetBrush(BrushStyle::Solid, WhiteTColor);
  // Polar curves of a plot whose first curve is not polar keep to its
  // rectangle.
  PolarClipRgn = {ClipKind::Rect, w.PlotRect()};
  if (first->PlotType == PlotTypeInd::PolarPlot) {
    DrawPolarGrid(canvas);
  } else {
    FillPlotRectangle(canvas);
  }
  PlotMinMax = w.PlotRect();
  SmoothingSampleCount = 200;
  bool usesX2 = false;
  bool usesY2 = false;
  for (PlotInfoRec* curve = first; curve; curve = curve->next) {
    TakeBoundLimits(*curve);
    if (curve->PlotType == PlotTypeInd::PolarPlot) {
      DrawPolarCurve(canvas, *curve);
      DrawPolarSymbols(canvas, *curve);
    } else {
      DrawCurveWithAxes(canvas, *curve, curve == first);
    }
    usesX2 = usesX2 || curve->XScale == 2;
    usesY2 = usesY2 || curve->YScale == 2;
    ProcessedX2Scale = ProcessedX2Scale || usesX2;
    ProcessedY2Scale = ProcessedY2Scale || usesY2;
  }
  // Leaves a margin of 25 around the rectangle where FillPlotMinMax is active: H0 = 60 and VMax =
  // 50 widen the extent to 35 and 25.
  FillPlotMinMax(w.H0 - 25, w.VMax - 25);
  FillPlotMinMax(w.HMax + 25, w.V0 + 25);
  DrawObjects(canvas);
  DrawText(canvas);
  // Cleared before the repaint, so that a drawing started by Repaint does not ask for yet another.
  if (forceRedraw) {
    forceRedraw = false;
    PlotView().Repaint();
  }
}

}  // namespace zol
