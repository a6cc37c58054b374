/*
 * Draws the axes of one curve at a time around the rectangle of WorkingPlot, whose rows grow
 * downwards from VMax at the top to V0 at the bottom. Each axis steps from tick to tick through
 * NextTick, handing back the value of the last one, and at each tick draws the number, the major
 * tick or grid line, and the minor ticks since the tick before. The Y axis leaves flags behind
 * that change what later curves draw, so the order of the curves matters.
 */
#include "plot/plot_axes.h"

#include <cmath>
#include <cstdlib>

#include "core/global_reset.h"
#include "plot/axis_ticks.h"
#include "plot/formatted_text.h"
#include "plot/line_styles.h"
#include "plot/plot_coordinates.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/scale_numbers.h"

namespace zol {

bool ProcessedX2Scale = false;
bool ProcessedY2Scale = false;
bool HasYGridLines = false;

namespace {

void ResetPlotAxes() { ProcessedX2Scale = ProcessedY2Scale = HasYGridLines = false; }
ZOL_RESET_HOOK(ResetPlotAxes)

const PlotWInfoRec& Settings() { return WorkingPlot.PlotWInfo; }

bool NoCurveUsesY2() {
  for (const PlotInfoRec* c = Settings().FirstPlotInfo; c; c = c->next)
    if (c->YScale == 2) return false;
  return true;
}

// The curve whose scale the right axis shows: the first on the right scale
// that shows its numbers, else the first on the right scale.
const PlotInfoRec* RightAxisCurve() {
  const PlotInfoRec* first = nullptr;
  for (const PlotInfoRec* c = Settings().FirstPlotInfo; c; c = c->next) {
    if (c->YScale != 2) continue;
    if (c->Style[2] != NoShow) return c;
    if (first == nullptr) first = c;
  }
  return first;
}

// The positions of the minor ticks between the major ticks a and b.  More
// ticks than pixels share positions, and each position is drawn once.
template <class Draw>
void ForMinorPositions(int a, int b, int minorTicks, Draw draw) {
  // The sign of the count only chooses between ticks and grid lines, so its size alone counts
  // here.
  const long long n = std::llabs(minorTicks);
  for (long long j = 1; j <= n; ++j) {
    // Four ticks between 100 and 110 fall on 102, 104, 106 and 108. Five between 0 and 3 give 0,
    // 1, 1, 2, 2, of which 0, 1 and 2 are drawn.
    const long long position = a + j * (b - a) / (n + 1);
    if (j == 1 || position != a + (j - 1) * (b - a) / (n + 1)) draw(static_cast<int>(position));
  }
}

void XMinorTicks(PlotCanvas& canvas, const PlotInfoRec& curve, int a, int b, bool firstCurve,
                 bool x2Exists) {
  const PlotWorkingCopy& w = WorkingPlot;
  // Set before the early returns: a major grid line drawn just before leaves the pen in
  // GlobalColor, and the next major tick is drawn in the pen in force.
  SetPlotPen(canvas, 1, Settings().BorderColorNo);
  const int minorTicks = curve.MinorTicks[1];
  if (curve.LogLinear[1] == 1 || minorTicks == 0) return;
  const bool top = curve.XScale == 2;
  // The bottom axis takes its minor ticks from the first curve alone, so that further curves do
  // not draw theirs over them.
  if ((!top && !firstCurve) || (top && ProcessedX2Scale)) return;
  const int m = NearestPixel(Settings().MinorTickSize * DrawScale);
  ForMinorPositions(a, b, minorTicks, [&](int x) {
    if (x < w.H0 || x > w.HMax) return;
    // A negative count asks for minor grid lines in place of ticks.
    if (minorTicks < 0) {
      VerticalGridLine(canvas, x);
    } else if (w.H0 < x && x < w.HMax) {
      if (!top) canvas.Line(x, w.V0, x, w.V0 - m);
      // Without an X2 axis the bottom axis repeats its ticks along the top border.
      if (top || !x2Exists) canvas.Line(x, w.VMax, x, w.VMax + m);
    }
  });
}

void YMinorTicks(PlotCanvas& canvas, const PlotInfoRec& curve, int a, int b, bool onlyY,
                 bool firstCurve, bool rightAxis) {
  const PlotWorkingCopy& w = WorkingPlot;
  SetPlotPen(canvas, 1, Settings().BorderColorNo);
  const int minorTicks = curve.MinorTicks[2];
  if (curve.LogLinear[2] == 1 || minorTicks == 0) return;
  const bool right = curve.YScale == 2;
  // On the right, only the curve that owns the axis draws minor ticks, and none once an earlier
  // curve has drawn Y grid lines.
  if ((!right && !firstCurve) || (right && (!rightAxis || HasYGridLines))) return;
  const int m = NearestPixel(Settings().MinorTickSize * DrawScale);
  ForMinorPositions(a, b, minorTicks, [&](int y) {
    if (!(w.VMax < y && y < w.V0)) return;
    if (minorTicks < 0) {
      HorizontalGridLine(canvas, y);
    } else {
      if (!right) canvas.Line(w.H0, y, w.H0 + m, y);
      if (right || onlyY) canvas.Line(w.HMax, y, w.HMax - m, y);
    }
  });
}

void UseGridPen(PlotCanvas& canvas) {
  SetPlotPen(canvas, Settings().GridLineNo == 1 ? 16 : 15, Settings().GridLineColorNo);
  canvas.SetRasterMode(RasterMode::Mask);
}

// Goes back to a solid pen in GlobalColor, not to the pen in force before the grid line; a caller
// that needs another pen sets it again.
void LeaveGridPen(PlotCanvas& canvas) {
  canvas.SetRasterMode(RasterMode::Copy);
  SetPlotPen(canvas, 1, GlobalColor);
}

}  // namespace

void DrawXAxis(PlotCanvas& canvas, PlotInfoRec& curve, bool firstCurve) {
  const PlotWorkingCopy& w = WorkingPlot;
  const PlotWInfoRec& s = Settings();
  const bool top = curve.XScale == 2;
  const int k = top ? 0 : 1;
  LastScaleNumber = {};
  if (firstCurve) {
    DrawScaleExponent(canvas, curve, 1);
  } else if (top && !ProcessedX2Scale) {
    DrawScaleExponent(canvas, curve, 0);
  }
  const Extended G = DrawScale;
  SelectAxisFont(canvas, k, s.AxisSizeNo[k]);
  SetTextAlignment(1, 3);
  int T = NearestPixel(TextHeightP(canvas, "TEST") * 1.2L);
  if (s.MajorTickSize < 0) T += std::abs(NearestPixel(s.MajorTickSize * G / 2));
  // A negative size makes L negative, so that V0 - L lies below the border and the ticks point
  // outwards. At scale 1 a size of -6 gives an L of -6, and T has grown by 3 to move the numbers
  // away.
  const int L = NearestPixel(s.MajorTickSize * G);
  const bool x2Exists = X2ScaleExists();
  SetPlotPen(canvas, 1, s.BorderColorNo);
  int previous = w.H0;
  Extended x = 0;
  for (int i = 1; i <= MaxAxisTicks; ++i) {
    const AxisTick tick = NextTick(curve, 1, i, x);
    if (!tick.Exists) break;
    const int p = tick.Pixel;
    // On a linear scale the first tick opens the first interval, so no minor ticks are spread
    // between the border and that tick.
    if (i == 1 && curve.LogLinear[1] != 1) previous = p;
    const bool inside = w.H0 <= p && p <= w.HMax;
    if (tick.doScale && inside) {
      if (top) {
        DrawScaleNumber(canvas, curve, 0, p, w.VMax + NearestPixel(s.ShiftAxis[0] * G) - 2 * T / 7,
                        tick.Text);
      } else {
        DrawScaleNumber(canvas, curve, 1, p, w.V0 + 8 * T / 7, tick.Text);
      }
    }
    // A grid line takes the place of the major tick, except where ticks point outwards and the two
    // do not overlap.
    if ((!curve.GridLines[1] || s.MajorTickSize < 0) && inside) {
      if (!top) canvas.Line(p, w.V0, p, w.V0 - L);
      if (top || !x2Exists) canvas.Line(p, w.VMax, p, w.VMax + L);
    }
    if (curve.GridLines[1]) VerticalGridLine(canvas, p);
    XMinorTicks(canvas, curve, previous, p, firstCurve, x2Exists);
    previous = p;
    x = tick.Value;
    if (tick.Last) break;
  }
}

void DrawYAxis(PlotCanvas& canvas, PlotInfoRec& curve, bool firstCurve) {
  const PlotWorkingCopy& w = WorkingPlot;
  const PlotWInfoRec& s = Settings();
  const bool onlyY = NoCurveUsesY2();
  const bool right = curve.YScale == 2;
  const Extended G = DrawScale;
  // The columns of the left and right numbers, just outside the border and moved out further by
  // the length of outward ticks.
  int a = w.H0 - NearestPixel(G);
  int b = w.HMax + NearestPixel(3 * G);
  if (s.MajorTickSize < 0) {
    a -= std::abs(NearestPixel(s.MajorTickSize * G));
    b += std::abs(NearestPixel(s.MajorTickSize * G));
  }
  // Of the curves on the right scale one draws the right axis: a property
  // plot's lines, which show no numbers, leave it to a curve that does.
  const bool rightAxis = right && &curve == RightAxisCurve();
  if (firstCurve) DrawScaleExponent(canvas, curve, 2);
  if (rightAxis) DrawScaleExponent(canvas, curve, 3);
  // A row far off the plot, so that the first number passes the distance test below.
  LastScaleNumber.Row = -1000;
  const int L = NearestPixel(s.MajorTickSize * G);
  const bool leftNumbers = !right && firstCurve;
  const bool rightNumbers = rightAxis;
  SetPlotPen(canvas, 1, s.BorderColorNo);
  int previous = w.V0;
  Extended y = 0;
  for (int i = 1; i <= MaxAxisTicks; ++i) {
    const AxisTick tick = NextTick(curve, 2, i, y);
    if (!tick.Exists) break;
    const int r = tick.Pixel;
    if (i == 1 && curve.LogLinear[2] != 1) previous = r;
    // Skips a number within 10 scaled pixels of the last one drawn: at scale 1, after row 200, row
    // 191 gets none and row 189 does.
    if (tick.doScale && w.VMax <= r && r <= w.V0 && (leftNumbers || rightNumbers) &&
        std::abs(r - LastScaleNumber.Row) > 10 * G) {
      const int k = leftNumbers ? 2 : 3;
      const int column = leftNumbers ? a : b + NearestPixel(s.ShiftAxis[3] * G);
      DrawScaleNumber(canvas, curve, k, column, NearestPixel(r - G), tick.Text);
      // Keeps the row of the tick, not the raised row of the text, so that the next test compares
      // tick with tick.
      LastScaleNumber.Row = r;
    }
    if (r <= w.V0) {
      const bool onAxis = r >= w.VMax;
      if (firstCurve && (!curve.GridLines[2] || s.MajorTickSize < 0) && onAxis)
        canvas.Line(w.H0, r, w.H0 + L, r);
      // When no curve uses the right scale, the right border repeats the ticks of the left axis.
      if ((rightNumbers || onlyY) && !curve.GridLines[2] && !HasYGridLines && onAxis)
        canvas.Line(w.HMax, r, w.HMax - L, r);
      if ((firstCurve || rightNumbers) && curve.GridLines[2] && onAxis)
        HorizontalGridLine(canvas, r);
      YMinorTicks(canvas, curve, previous, r, onlyY, firstCurve, rightAxis);
    }
    previous = r;
    y = tick.Value;
    if (tick.Last) break;
  }
  // Set only after the loop, as YMinorTicks would otherwise drop the minor ticks of this very
  // curve on the right axis.
  if (curve.GridLines[2]) HasYGridLines = true;
  if (right) ProcessedY2Scale = true;
}

void VerticalGridLine(PlotCanvas& canvas, int x) {
  const PlotWorkingCopy& w = WorkingPlot;
  // A line on the border itself is left out, so that the grid pen does not draw over the frame.
  if (!(w.H0 < x && x < w.HMax)) return;
  UseGridPen(canvas);
  canvas.Line(x, w.VMax, x, w.V0 - 1);
  LeaveGridPen(canvas);
}

void HorizontalGridLine(PlotCanvas& canvas, int y) {
  const PlotWorkingCopy& w = WorkingPlot;
  if (!(w.VMax < y && y < w.V0)) return;
  UseGridPen(canvas);
  canvas.Line(w.HMax - 1, y, w.H0 + 1, y);
  LeaveGridPen(canvas);
}

void DrawPlotBorder(PlotCanvas& canvas) {
  const PlotWorkingCopy& w = WorkingPlot;
  SetPlotPen(canvas, Settings().BorderPenThick ? 3 : 1, Settings().BorderColorNo);
  canvas.PolyLine({{w.H0, w.V0}, {w.HMax, w.V0}, {w.HMax, w.VMax}});
  canvas.PolyLine({{w.H0, w.V0}, {w.H0, w.VMax}, {w.HMax, w.VMax}});
}

void DrawZeroLines(PlotCanvas& canvas, const PlotInfoRec& curve) {
  const PlotWorkingCopy& w = WorkingPlot;
  if (curve.ZeroLine[1] != 0) {
    const int x = ValueToPixel(curve, 1, 0);
    // Drawn only when zero falls inside the plot, and only as long as the curve's own range on the
    // other axis.
    if (w.H0 <= x && x <= w.HMax)
      canvas.Line(x, ValueToPixel(curve, 2, curve.MinV[2]), x,
                  ValueToPixel(curve, 2, curve.MaxV[2]));
  }
  if (curve.ZeroLine[2] != 0) {
    const int y = ValueToPixel(curve, 2, 0);
    if (w.VMax <= y && y <= w.V0)
      canvas.Line(ValueToPixel(curve, 1, curve.MinV[1]), y, ValueToPixel(curve, 1, curve.MaxV[1]),
                  y);
  }
}

}  // namespace zol
