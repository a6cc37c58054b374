/*
 * Draws a curve's line, symbols and error bars inside the plot rectangle. DoSpline chooses the
 * line: 0 joins the points, 1 is a spline, values above 240 a polynomial and the rest a moving
 * average. For the spline and polynomial, PrepareSmoothingPoints and then FitSmoothing must have
 * filled the SmoothingPoints that DrawCurve evaluates; a failed fit sets DoSpline to 0, so the
 * points are joined straight. CurveLine gathers the pixels and starts a new run after a point that
 * cannot be mapped.
 */
#include "plot/curve_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/global_reset.h"
#include "plot/contour_curves.h"
#include "plot/plot_colors.h"
#include "plot/plot_coordinates.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_symbols.h"

namespace zol {

// This count is both the number of samples taken along a smoothed curve and the largest number of
// points that goes into a fit without thinning.
std::int32_t SmoothingSampleCount = 200;
std::int32_t SmoothingCellCount = 201;

namespace {

void ResetCurveDrawing() {
  SmoothingSampleCount = 200;
  SmoothingCellCount = 201;
}
ZOL_RESET_HOOK(ResetCurveDrawing)

constexpr std::size_t MaxSmoothingPoints = 206;

// Narrows the canvas's clip to the plot rectangle while it lives.
class PlotRectangleClip {
 public:
  explicit PlotRectangleClip(PlotCanvas& canvas) : canvas_(canvas) {
    canvas_.SetClip({ClipKind::Rect, WorkingPlot.PlotRect()});
  }
  // The clip goes back to ClipRgn, not to whatever was set before, so a nested object would widen
  // the outer one's clip too early.
  ~PlotRectangleClip() { canvas_.SetClip(ClipRgn); }
  PlotRectangleClip(const PlotRectangleClip&) = delete;
  PlotRectangleClip& operator=(const PlotRectangleClip&) = delete;

 private:
  PlotCanvas& canvas_;
};

bool PlainLineKind(int lineNo) {
  return lineNo == 1 || lineNo == 3 || lineNo == 15 || lineNo == 16;
}

// The pixels of the curve's points.
class PointMapping {
 public:
  explicit PointMapping(const PlotInfoRec& curve) : x_(curve, 1), y_(curve, 2) {}
  // The pixel of (x, y); false when either could not be mapped.
  bool Pixel(Extended x, Extended y, PlotPoint& p) const {
    bool xFault = false;
    bool yFault = false;
    p = {x_.Pixel(x, xFault), y_.Pixel(y, yFault)};
    return !xFault && !yFault;
  }
  // The same for values on the axes' scales.
  bool ScaledPixel(Extended x, Extended y, PlotPoint& p) const {
    bool xFault = false;
    bool yFault = false;
    p = {x_.ScaledPixel(x, xFault), y_.ScaledPixel(y, yFault)};
    return !xFault && !yFault;
  }

 private:
  AxisMapping x_, y_;
};

void DrawStraightCurve(const PlotInfoRec& curve, CurveLine& line) {
  const CurveValues& X = *curve.XYData[1];
  const CurveValues& Y = *curve.XYData[2];
  const int n = PointCount(curve);
  const PointMapping mapping(curve);
  for (int i = 0; i < n; ++i) {
    PlotPoint p;
    if (mapping.Pixel(X[i], Y[i], p)) {
      line.LineTo(p);
    } else {
      // A gap is left at a point without a pixel, so its neighbours are not joined across it.
      line.Break();
    }
  }
}

// Each Y is the mean of its neighbours within the half width, weighted
// 1 / (distance + 1).  A window wider than the curve gives the means of one
// as wide as the curve, so the half width is bounded by the point count
// first.
void DrawMovingAverageCurve(const PlotInfoRec& curve, CurveLine& line) {
  const CurveValues& X = *curve.XYData[1];
  const CurveValues& Y = *curve.XYData[2];
  const int n = PointCount(curve);
  const int exponent = curve.DoSpline - 2;
  // DoSpline 3 gives a half width of 1 and 5 gives 4; the test on 40 keeps the shift in range, and
  // the minimum is taken before narrowing to int.
  const int h = exponent < 40 ? static_cast<int>(std::min<long long>((1LL << exponent) / 2, n)) : n;
  const PointMapping mapping(curve);
  for (int i = 0; i < n; ++i) {
    Extended y = Y[i];
    // The first point keeps its own value. Later windows are cut at the curve's ends, and dividing
    // by the weights actually used allows for that: with h = 1 and Y 2, 4, 9 the middle becomes (1
    // + 4 + 4.5) / 2 = 4.75.
    if (i > 0) {
      Extended sum = 0;
      Extended weights = 0;
      for (int j = std::max(0, i - h); j <= std::min(n - 1, i + h); ++j) {
        const Extended weight = 1.0L / (std::abs(j - i) + 1);
        sum += weight * Y[j];
        weights += weight;
      }
      y = sum / weights;
    }
    PlotPoint p;
    if (mapping.Pixel(X[i], y, p)) {
      line.LineTo(p);
    } else {
      line.Break();
    }
  }
}

// The points and the fit are on the axes' scales, with logarithms already taken, so the results go
// through ScaledPixel rather than Pixel.
void DrawSmoothedCurve(const PlotInfoRec& curve, const SmoothingPoints& points, CurveLine& line) {
  const int n = static_cast<int>(points.X.size());
  if (n == 0) return;
  const bool spline = curve.DoSpline == 1;
  const auto valueAt = [&](Extended x) {
    return spline ? SplineValue(points.X.data(), points.Y.data(), n, points.Spline, x)
                  : EvalSmoothingPolynomial(n, curve.DoSpline, points.Polynomial, x);
  };
  const PointMapping mapping(curve);
  const auto lineTo = [&](Extended x, Extended y) {
    PlotPoint p;
    if (mapping.ScaledPixel(x, y, p)) {
      line.LineTo(p);
    } else {
      line.Break();
    }
  };
  const Extended first = points.X.front();
  const Extended last = points.X.back();
  lineTo(first, spline ? points.Y.front() : valueAt(first));
  // Sample 1 is drawn above, so s starts at 2; with 200 samples, s = 200 falls on the last point's
  // X.
  for (int s = 2; s <= SmoothingSampleCount; ++s) {
    if (curve.LineNo == 2 && s % 2 == 0) continue;
    const Extended x = first + (last - first) / (SmoothingSampleCount - 1) * (s - 1);
    lineTo(x, valueAt(x));
  }
}

void AppendSmoothingPoint(const PlotInfoRec& curve, int i, SmoothingPoints& points) {
  Extended x = (*curve.XYData[1])[i];
  Extended y = (*curve.XYData[2])[i];
  if (curve.LogLinear[1] == 1) x = PlotLog10(x);
  if (curve.LogLinear[2] == 1) y = PlotLog10(y);
  points.X.push_back(x);
  points.Y.push_back(y);
}

bool AllFinite(const std::vector<Extended>& values) {
  return std::all_of(values.begin(), values.end(), [](Extended v) { return std::isfinite(v); });
}

void DrawAxisErrorBars(PlotCanvas& canvas, PlotInfoRec& curve, int c) {
  if (!curve.DoUncertainty[c] || !curve.Uncertainty[c] || curve.SymbolShowEvery <= 0) return;
  CurveValues& plus = *curve.Uncertainty[c];
  const bool ownMinus = !curve.IdenticalUpperandLowerUncertainty && curve.MUncertainty[c];
  const int a = BoundedRound(3 * DrawScale);
  // Bounding n by the plus values as well makes plus[i] valid; the minus array may be shorter and
  // is checked point by point.
  const int n = std::min(PointCount(curve), static_cast<int>(plus.size()));
  const CurveValues& V = *curve.XYData[c];
  const PointMapping mapping(curve);
  for (int i = 0; i < n; i += curve.SymbolShowEvery) {
    PlotPoint p;
    if (!mapping.Pixel((*curve.XYData[1])[i], (*curve.XYData[2])[i], p)) continue;
    const auto stored = [](Extended v) { return v == UnsetValue ? Extended(0) : v; };
    const Extended u = stored(plus[i]);
    // Looked up even when the minus side mirrors the plus side, so that an overflow clears both
    // stored values.
    Extended* minus = nullptr;
    if (curve.MUncertainty[c] && i < static_cast<int>(curve.MUncertainty[c]->size()))
      minus = &(*curve.MUncertainty[c])[i];
    // A value of 10 with plus 2 and its own minus of 0.5 gives a bar from 9.5 to 12; with
    // identical uncertainties it runs from 8 to 12.
    const Extended v = ownMinus ? (minus ? stored(*minus) : 0) : u;
    // A sum that overflows collapses the bar onto its point, and the stored
    // values go; an end that cannot be placed leaves the bar out.
    const Extended highValue = V[i] + u;
    const Extended lowValue = V[i] - v;
    int high = c == 1 ? p.X : p.Y;
    int low = high;
    if (!std::isfinite(highValue) || !std::isfinite(lowValue)) {
      plus[i] = 0;
      if (minus) *minus = 0;
    } else {
      bool highFault = false;
      bool lowFault = false;
      high = CheckedValueToPixel(curve, c, highValue, highFault);
      low = CheckedValueToPixel(curve, c, lowValue, lowFault);
      if (highFault || lowFault) continue;
    }
    if (c == 2) {
      canvas.Line(p.X, high, p.X, low);
      canvas.Line(p.X - a, high, p.X + a + 1, high);
      canvas.Line(p.X - a, low, p.X + a + 1, low);
    } else {
      canvas.Line(high, p.Y, low, p.Y);
      canvas.Line(high, p.Y - a, high, p.Y + a + 1);
      canvas.Line(low, p.Y - a, low, p.Y + a + 1);
    }
  }
}

}  // namespace

int PointCount(const PlotInfoRec& curve) {
  if (!curve.XYData[1] || !curve.XYData[2]) return 0;
  // Limits NPts, taken as 0 when negative, to the shorter array, so callers may index both arrays
  // below the result.
  const std::size_t n = std::min({static_cast<std::size_t>(std::max<int>(curve.NPts, 0)),
                                  curve.XYData[1]->size(), curve.XYData[2]->size()});
  return static_cast<int>(n);
}

CurveLine::CurveLine(PlotCanvas& canvas, int lineNo)
    : canvas_(canvas), plain_(PlainLineKind(lineNo)) {}

// A pixel equal to the last is dropped. A plain line collects its whole run for one PolyLine,
// while other kinds draw each piece at once and keep only the last point, with dashes_ carrying
// the pattern across pieces.
void CurveLine::LineTo(PlotPoint p) {
  if (!run_.empty() && run_.back() == p) return;
  if (!plain_ && !run_.empty()) DrawDottedLine(canvas_, run_.back(), p, dashes_);
  if (plain_ || run_.empty()) {
    run_.push_back(p);
  } else {
    run_.back() = p;
  }
}

// A plain run of one point draws nothing. Clearing dashes_ restarts the pattern after a gap.
void CurveLine::Break() {
  if (plain_ && run_.size() >= 2) canvas_.PolyLine(run_);
  run_.clear();
  dashes_ = {};
}

void PrepareSmoothingPoints(const PlotInfoRec& curve, SmoothingPoints& points) {
  points = {};
  if (curve.DoSpline != 1 && curve.DoSpline <= 240) return;
  const int n = PointCount(curve);
  if (n <= SmoothingSampleCount) {
    for (int i = 0; i < n && points.X.size() < MaxSmoothingPoints; ++i)
      AppendSmoothingPoint(curve, i, points);
    return;
  }
  const CurveValues& X = *curve.XYData[1];
  Extended smallest = *std::min_element(X.begin(), X.begin() + n);
  Extended largest = *std::max_element(X.begin(), X.begin() + n);
  // Written as a negation so that a NaN also leads here; the axis limits then stand in for the
  // data's range.
  if (!(smallest < largest)) {
    smallest = curve.MinV[1];
    largest = curve.MaxV[1];
  }
  smallest = std::max(smallest, curve.MinV[1]);
  largest = std::max(largest, curve.MaxV[1]);
  // One cell more than the steps: 201 cells on the screen, 206 in print.
  const int cells = std::clamp<int>(SmoothingCellCount, 1, MaxSmoothingPoints);
  // Entry 0 is unused, as cells count from 1, and -1 marks an empty cell.
  std::vector<int> first(cells + 1, -1);
  for (int i = 0; i < n; ++i) {
    // For a range of 0 to 10 and 201 cells, an X of 2.51 gives 50.2 and so cell 51. The first
    // point to fall in a cell represents it.
    const Extended position = (X[i] - smallest) / (largest - smallest) * (cells - 1);
    if (!std::isfinite(position)) continue;
    const Extended cell = std::nearbyint(position) + 1;
    if (cell < 1 || cell > cells) continue;
    int& representative = first[static_cast<int>(cell)];
    if (representative < 0) representative = i;
  }
  // Reading the cells in order hands the points over by ascending cell, whatever their order in
  // the curve.
  for (int cell = 1; cell <= cells; ++cell)
    if (first[cell] >= 0) AppendSmoothingPoint(curve, first[cell], points);
}

void FitSmoothing(PlotInfoRec& curve, SmoothingPoints& points) {
  const int n = static_cast<int>(points.X.size());
  bool failed = false;
  if (curve.DoSpline == 1) {
    SplineCoefficients(points.X.data(), points.Y.data(), n, failed, points.Spline);
    // Infinite or NaN coefficients count as a failure too, so such a curve falls back to straight
    // lines.
    failed = failed || !AllFinite(points.Spline.B) || !AllFinite(points.Spline.C) ||
             !AllFinite(points.Spline.D);
  } else if (curve.DoSpline > 240) {
    // The last argument is 256 - DoSpline, so 253 passes 3.
    failed = !FitSmoothingPolynomial(points.X.data(), points.Y.data(), n, points.Polynomial,
                                     256 - curve.DoSpline);
  } else {
    return;
  }
  if (failed) {
    curve.DoSpline = 0;
    curve.CanSmooth = 0;
  }
}

void DrawCurve(PlotCanvas& canvas, PlotInfoRec& curve, const SmoothingPoints& points) {
  if (curve.LineNo < 1 || curve.LineNo > 16) return;
  PlotRectangleClip clip(canvas);
  // Set before the curve type is examined, since the contour and band drawing start from this pen
  // and clip.
  SetPlotPen(canvas, curve.LineNo, DrawnColorNo(curve.ColorNo));
  if (!curve.XYData[1] || !curve.XYData[2]) return;
  switch (curve.PlotType) {
    case PlotTypeInd::Plot3D: return;
    case PlotTypeInd::BandedPlot: DrawBandedCurve(canvas, curve); return;
    case PlotTypeInd::ContourPlot: DrawContourSegments(canvas, curve); return;
    default: break;
  }
  CurveLine line(canvas, curve.LineNo);
  if (curve.DoSpline == 1 || curve.DoSpline > 240) {
    DrawSmoothedCurve(curve, points, line);
  } else if (curve.DoSpline == 0) {
    DrawStraightCurve(curve, line);
  } else {
    DrawMovingAverageCurve(curve, line);
  }
}

void DrawCurveSymbols(PlotCanvas& canvas, const PlotInfoRec& curve) {
  // A step of 0 or less would keep the loop below from advancing.
  if (curve.SymbolShowEvery <= 0) return;
  PlotRectangleClip clip(canvas);
  const TRect plot = WorkingPlot.PlotRect();
  // A point on the frame keeps its symbol, in a picture as in the window.
  const TRect test{plot.Left - 1, plot.Top - 1, plot.Right + 1, plot.Bottom + 1};
  const int barBase = ValueToPixel(curve, 2, 0);
  const int n = PointCount(curve);
  const PointMapping mapping(curve);
  for (int i = 0; i < n; i += curve.SymbolShowEvery) {
    PlotPoint p;
    if (!mapping.Pixel((*curve.XYData[1])[i], (*curve.XYData[2])[i], p)) continue;
    // The right and bottom bounds are exclusive: a plot from column 100 to 500 accepts 99 to 500.
    if (p.X < test.Left || p.X >= test.Right || p.Y < test.Top || p.Y >= test.Bottom) continue;
    DrawPlotSymbol(canvas, p.X, p.Y, curve.SymbolNo, curve.ColorNo, curve.SymbolSize, curve.NPts,
                   plot, barBase);
  }
}

void DrawErrorBars(PlotCanvas& canvas, PlotInfoRec& curve) {
  // Bars use line kind 1, whatever kind the curve's own line has.
  SetPlotPen(canvas, 1, curve.ColorNo);
  PlotRectangleClip clip(canvas);
  DrawAxisErrorBars(canvas, curve, 1);
  DrawAxisErrorBars(canvas, curve, 2);
}

}  // namespace zol
