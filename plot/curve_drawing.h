// The line of a curve (straight, a weighted moving average, a spline or a
// least-squares polynomial), its symbols and its error bars, drawn inside
// the plot rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "plot/line_styles.h"
#include "plot/plot_canvas.h"
#include "plot/plot_records.h"
#include "plot/smoothing_fits.h"

namespace zol {

// The equal steps a smoothed curve is sampled with: 200 on the screen, 205
// while printing (set by whoever draws); DisplayPlot takes it and sets it
// back to 200.
extern std::int32_t SmoothingSampleCount;
// The X cells a curve's points are thinned to before smoothing: DisplayPlot
// sets it to the sample count it found plus 1.
extern std::int32_t SmoothingCellCount;

// The points a curve is smoothed through (common logarithms on a
// logarithmic coordinate) and the fit made through them.
struct SmoothingPoints {
  std::vector<Extended> X, Y;
  SplineCoefs Spline;
  PolynomialCoefs Polynomial{};
};

// The points of the curve that both its value arrays hold, at most NPts.
int PointCount(const PlotInfoRec& curve);

// For DoSpline 1 and above 240: the curve's points, thinned to the first
// point of each X cell when there are more than the sample count.
void PrepareSmoothingPoints(const PlotInfoRec& curve, SmoothingPoints& points);
// The spline or polynomial through the points; a fit that fails turns the
// curve's smoothing off (DoSpline and CanSmooth 0), and it is drawn straight.
void FitSmoothing(PlotInfoRec& curve, SmoothingPoints& points);

// The curve's line inside the plot rectangle; isolines and colour bands go
// to their own drawing (plot/contour_curves.h).
void DrawCurve(PlotCanvas& canvas, PlotInfoRec& curve, const SmoothingPoints& points);
// Every SymbolShowEvery-th point's symbol inside the plot rectangle.
void DrawCurveSymbols(PlotCanvas& canvas, const PlotInfoRec& curve);
// The X and then the Y error bars; a bar whose ends cannot be computed
// collapses onto its point, and the point's stored values become 0.
void DrawErrorBars(PlotCanvas& canvas, PlotInfoRec& curve);

// A line through pixel points in the canvas pen: plain kinds as poly-lines,
// the others dash by dash with the pattern running on from segment to
// segment.  Break leaves a gap (a point that could not be mapped).
class CurveLine {
 public:
  CurveLine(PlotCanvas& canvas, int lineNo);
  ~CurveLine() { Break(); }
  CurveLine(const CurveLine&) = delete;
  CurveLine& operator=(const CurveLine&) = delete;

  void LineTo(PlotPoint p);
  void Break();

 private:
  PlotCanvas& canvas_;
  bool plain_;
  std::vector<PlotPoint> run_;
  DashState dashes_;
};

}  // namespace zol
