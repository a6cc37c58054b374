/*
 * Draws polar plots by mapping angle and radius to pixels around one circle fitted to the working
 * copy's plot rectangle. DrawPolarGrid has to run before the curves and symbols, because it sets
 * the PolarClipRgn they are cut to; both put ClipRgn back afterwards. Orientation and angle unit
 * come from the plot's first curve, but the radius scale comes from the curve being mapped.
 * PolarToPixel turns data angles into screen angles and AngleLabelText undoes that turn for the
 * labels, so the two must change together.
 */
#include "plot/polar_plots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/font_numbers.h"
#include "core/global_reset.h"
#include "core/number_text.h"
#include "plot/curve_drawing.h"
#include "plot/formatted_text.h"
#include "plot/line_styles.h"
#include "plot/plot_colors.h"
#include "plot/plot_coordinates.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_symbols.h"
#include "plot/scale_numbers.h"

namespace zol {

bool PolarDegrees = true;
CanvasClip PolarClipRgn;

namespace {

void ResetPolarPlots() {
  PolarDegrees = true;
  PolarClipRgn = {};
}
ZOL_RESET_HOOK(ResetPolarPlots)

// The constants the angles have always been computed with.
constexpr Extended Pi = 3.14159265359L;
constexpr Extended HalfPi = 1.570796326795L;
constexpr Extended TwoPi = 6.28318530718L;

// A text item's size still to be measured.
constexpr SmallInt Unmeasured = 999;

// The curve that holds the polar settings: the plot's first.
const PlotInfoRec& PolarSettings() {
  // Stands in for a plot without curves, so callers need no null check; static, because a
  // reference to it is returned.
  static const PlotInfoRec none;
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  return first ? *first : none;
}

bool InDegrees() { return PolarSettings().LogLinear[1] == 0; }

// 0 .. 3; larger values act as 3.
int Orientation() { return std::clamp<int>(PolarSettings().ZeroLine[1], 0, 3); }

PlotPoint PolarPixel(const PlotInfoRec& curve, int i) {
  const Extended r = (*curve.XYData[2])[i];
  const Extended theta = (*curve.XYData[1])[i];
  return {PolarToPixel(curve, 1, r, theta), PolarToPixel(curve, 2, r, theta)};
}

// Counts the angle in steps of a half turn divided by g. With 12 lines g is 6, so 30 degrees gives
// h = 1 and "p/6", and 60 degrees gives h = 2 and "p/3".
std::string RadianLabel(int n, Extended angle) {
  const int g = n / 2;
  const long long h = std::llrint(std::clamp<Extended>(angle * g / Pi, -1E9L, 1E9L));
  const std::string p = "p";
  if (h == 0) return "0";
  // Before "p/" and g: with one segment a half turn, π is π rather than π/1.
  if (h == g) return p;
  if (h == 1) return p + "/" + std::to_string(g);
  // With 12 lines this is h = 9 of g = 6, which the reductions below would leave as "9p/6". The
  // tolerance absorbs the rounding of added-up angles.
  if (std::fabs(angle / Pi - 1.5L) < 0.001L) return "3" + p + "/2";
  if (h > 0 && g % h == 0) return p + "/" + std::to_string(g / h);
  const long long l = g / 2;
  const long long m = h / 2;
  // Holds when g and h are both even, and halves them: h = 4 of g = 6 becomes "2p/3", while h = 5
  // fails the product test (12 against 15) and stays "5p/6".
  if (m != 0 && l / m == g / h && g * m == l * h)
    return std::to_string(m) + p + "/" + std::to_string(l);
  return std::to_string(h) + p + "/" + std::to_string(g);
}

DecForm RadiusLabelForm(const PlotInfoRec& s) {
  DecForm form{FloatDecimal, s.PlotDigits[2]};
  if (s.Style[2] == FixedDecimal) form.Style = FixedDecimal;
  if (s.Style[2] == Auto) form.Style = Auto;
  return form;
}

SmallInt ToSmall(long long v) {
  return static_cast<SmallInt>(std::clamp<long long>(v, -32768, 32767));
}

// The radius axis's title (the plot's first text item, when it is one) is
// put beside the middle radius label, once.
void PlaceRadiusTitle(PlotCanvas& canvas, int q, int labelWidth) {
  TextItemList& items = *WorkingPlot.PlotTextList;
  if (items.empty()) return;
  PlotTextRec& title = *items.front();
  // PolarMoved limits the placing to the first time, so later drawings leave the title's rectangle
  // alone.
  if (!title.isPolarLabel || title.PolarMoved) return;
  const PlotWInfoRec& w = WorkingPlot.PlotWInfo;
  const PolarCircle g = PolarGeometry();
  SelectAxisFont(canvas, 2, w.AxisSizeNo[2], q);
  const int titleWidth = TextWidthP(canvas, title.theText);
  // Centres the title on the middle of the radius: with Half 200 and a title 60 wide, t is 70 and
  // the title covers 70 to 130 along the axis.
  const Extended t = g.Half / 2.0L - titleWidth / 2.0L;
  const Extended angle = q * Pi / 180;
  const Extended s = std::sin(angle);
  const Extended c = std::cos(angle);
  SmallRect& r = title.theRect;
  r.Left = ToSmall(g.CenterX + BoundedRound(s * labelWidth / 2 + c * t));
  long long top = g.CenterY - BoundedRound(s * t - c * labelWidth / 2);
  // From 89 degrees on the title is set vertical, and its top moves up by the whole title length
  // plus half a label.
  if (q > 88) top -= titleWidth + labelWidth / 2;
  r.Top = ToSmall(top);
  r.Right = Unmeasured;
  r.Bottom = Unmeasured;
  title.Orientation = q == 0    ? OrientationType::Horizontal
                      : q <= 88 ? OrientationType::Inclined
                                : OrientationType::Vertical;
  title.Angle = static_cast<SmallInt>(q);
  title.PolarMoved = true;
}

}  // namespace

PolarCircle PolarGeometry() {
  // Only the width sets the radius, and an odd pixel is dropped: H0 = 50 and HMax = 451 give half
  // 200 and centre column 250.
  const PlotWorkingCopy& w = WorkingPlot;
  const int half = (w.HMax - w.H0) / 2;
  return {w.H0 + half, w.VMax + half, half};
}

int PolarToPixel(const PlotInfoRec& curve, int c, Extended r, Extended theta) {
  int o = Orientation();
  const bool degrees = InDegrees();
  // Orientations 2 and 3 are 0 and 1 run clockwise. The sign must change before the quarter turn
  // is added: in orientation 3, 30 degrees becomes -30 and then 60.
  if (o >= 2) {
    theta = -theta;
    o -= 2;
  }
  if (o > 0) theta += degrees ? 90 : HalfPi;
  // Converted only now, because the quarter turn above is added in the curve's own unit.
  if (degrees) theta = theta / 180 * Pi;
  const PolarCircle g = PolarGeometry();
  const Extended rMax = curve.MaxV[2];
  // The row offset is negative for upward angles, since rows grow downwards: Half 200, rMax 10 and
  // r 5 at a screen angle of 90 degrees give -100.
  const Extended offset =
      c == 1 ? std::cos(theta) * (g.Half * r / rMax) : std::sin(theta) * (-r / rMax * g.Half);
  // A zero rMax makes the offset infinite or not a number, which must not reach the rounding.
  if (!std::isfinite(offset)) return FarPixel;
  return BoundedRound((c == 1 ? g.CenterX : g.CenterY) + offset);
}

void DrawPolarGrid(PlotCanvas& canvas) {
  const PlotInfoRec& s = PolarSettings();
  const PlotWInfoRec& w = WorkingPlot.PlotWInfo;
  PolarDegrees = InDegrees();
  const PolarCircle g = PolarGeometry();
  const auto circle = [&g](int radius) {
    return TRect{g.CenterX - radius, g.CenterY - radius, g.CenterX + radius, g.CenterY + radius};
  };
  SetPlotPen(canvas, w.BorderPenThick ? 3 : 1, w.BorderColorNo);
  canvas.SetBrush(BrushStyle::Solid, WhiteTColor);
  canvas.Ellipse(circle(g.Half));
  PolarClipRgn = {ClipKind::Ellipse, circle(g.Half)};
  SetPlotPen(canvas, w.GridLineNo == 1 ? 16 : 15, w.GridLineColorNo);
  // The brush is still solid white, so each circle covers what lies inside it. Drawing from the
  // outside in keeps the smaller ones visible, and the radial lines have to follow later.
  if (s.MajorTicks[2] > 1 && s.GridLines[2]) {
    const int step = g.Half / s.MajorTicks[2];
    // With more circles than pixels of radius step is 0, and the loop would never end.
    if (step >= 1)
      for (int radius = g.Half - step; radius > 0; radius -= step) canvas.Ellipse(circle(radius));
  }
  const int lines = s.MajorTicks[1];
  Extended a = 0;
  // Lines are spaced by screen angle from the right, so the orientation changes their labels and
  // not their places. Labels are drawn even where GridLines[1] is off.
  for (int i = 0; i < lines; ++i) {
    const int x = g.CenterX + BoundedRound(std::cos(a) * g.Half);
    const int y = g.CenterY - BoundedRound(std::sin(a) * g.Half);
    if (s.GridLines[1]) canvas.Line(g.CenterX, g.CenterY, x, y);
    DrawAngleLabel(canvas, x, y, lines, a);
    a += TwoPi / lines;
  }
  const int radii = s.MajorTicks[2];
  if (radii < 1) return;
  const Extended dr = s.MaxV[2] / radii;
  // The centre gets no label. Five circles and a MaxV[2] of 10 give 2, 4, 6, 8 and 10, with the
  // title placed at i = 2; a single circle has no middle label.
  for (int i = 1; i <= radii; ++i) DrawRadiusLabel(canvas, i == radii / 2, i * dr);
}

std::string AngleLabelText(int n, Extended a) {
  const int o = Orientation();
  Extended angle = 0;
  if (o < 2) {
    angle = o == 1 ? a - HalfPi : a;
  } else {
    angle = o == 3 ? HalfPi - a : -a;
  }
  // The margin keeps an angle a hair below zero, left by rounding, from being labelled as a full
  // turn.
  if (angle < -0.001L) angle += TwoPi;
  if (angle > TwoPi) angle -= TwoPi;
  if (!InDegrees()) return RadianLabel(n, angle);
  // The small addition outweighs rounding from added-up steps, so an angle a hair below zero is
  // formatted from a positive number. The degree sign is one byte, not UTF-8.
  return FormatDecForm({FixedDecimal, 0}, angle * 180 / Pi + 0.0001L) + "\xB0";
}

void DrawAngleLabel(PlotCanvas& canvas, int x, int y, int n, Extended a) {
  const PlotInfoRec& s = PolarSettings();
  if (s.Style[1] == NoShow) return;
  const PlotWInfoRec& w = WorkingPlot.PlotWInfo;
  const std::string text = AngleLabelText(n, a);
  canvas.SelectFont(InDegrees() ? w.AxisFontNo[1] : SymbolFontNo, static_cast<double>(DrawScale),
                    w.AxisSizeNo[1] + 2, 0, 0, DrawnColorNo(w.AxisColorNo[1]), w.AxisStyleNo[1]);
  SetTextAlignment(1, 3);
  const int width = TextWidthP(canvas, text);
  const int cx = PolarGeometry().CenterX;
  if (x == cx) {
    x -= BoundedRound(width / 2.0L);
  } else if (x < cx) {
    // Left of the centre the text has to end at the line, so it moves by its own width, less so
    // the steeper the line is.
    x -= BoundedRound(std::fabs(std::cos(a) * width) * 1.2L);
  } else {
    x += BoundedRound(std::cos(a) * EquationCharWidth * DrawScale);
  }
  // Pushes the label outwards. If a line is 20 pixels high, y changes by -8 at the top, +10 at the
  // sides and +28 at the bottom.
  y += BoundedRound(EquationLineHeight * DrawScale / 2) -
       BoundedRound(std::sin(a) * 0.9L * DrawScale * EquationLineHeight);
  OutTextxyP(canvas, x, y, text, false);
}

void DrawRadiusLabel(PlotCanvas& canvas, bool middle, Extended v) {
  const PlotInfoRec& s = PolarSettings();
  if (s.Style[2] == NoShow) return;
  const PlotWInfoRec& w = WorkingPlot.PlotWInfo;
  const int q = std::clamp<int>(w.Angle[2], 0, 89);
  // A conversion's error is no error of the drawing.
  const int pending = ErrorState;
  const std::string text = ValueToText(RadiusLabelForm(s), v);
  ErrorState = pending;
  SelectAxisFont(canvas, 2, w.AxisSizeNo[2], q - 90);
  const int width = TextWidthP(canvas, text);
  SetTextAlignment(2, 2);
  const PolarCircle g = PolarGeometry();
  const Extended f = v / s.MaxV[2];
  // The outermost label moves half a line in, clear of the circle.
  int d = BoundedRound(g.Half * f - EquationLineHeight / 8.0L * f);
  // Compared with a tolerance because v is a multiple of a divided range and may miss MaxV[2] by
  // rounding.
  if (std::fabs(f - 1) < 1E-9L && q == 0) d = g.Half - EquationLineHeight / 2;
  const Extended angle = q * Pi / 180;
  const int x = g.CenterX +
                BoundedRound(BoundedRound(std::cos(angle) *
                                          (EquationLineHeight + w.AxisSizeNo[2] - 12) * DrawScale) +
                             std::cos(angle) * d);
  const int y = g.CenterY - BoundedRound(std::sin(angle) * d);
  // Centred in the text's own direction.
  canvas.Text(x, y, text, {TextAlignH, TextAlignV}, false);
  // Comes after the label is drawn, since placing the title selects another font.
  if (middle) PlaceRadiusTitle(canvas, q, width);
}

void DrawPolarLines(PlotCanvas& canvas, const PlotInfoRec& curve, PlotPoint first) {
  CurveLine line(canvas, curve.LineNo);
  line.LineTo(first);
  const int n = PointCount(curve);
  for (int i = 1; i < n; ++i) line.LineTo(PolarPixel(curve, i));
}

void DrawPolarCurve(PlotCanvas& canvas, const PlotInfoRec& curve) {
  if (curve.LineNo < 1 || curve.LineNo > 16) return;
  SetPlotPen(canvas, curve.LineNo, DrawnColorNo(curve.ColorNo));
  if (PointCount(curve) == 0) return;
  canvas.SetClip(PolarClipRgn);
  DrawPolarLines(canvas, curve, PolarPixel(curve, 0));
  canvas.SetClip(ClipRgn);
}

void DrawPolarSymbols(PlotCanvas& canvas, const PlotInfoRec& curve) {
  // Zero would keep the loop below from advancing. A value of 3 with 8 points marks points 0, 3
  // and 6.
  if (curve.SymbolShowEvery <= 0) return;
  const int n = PointCount(curve);
  const TRect plot = WorkingPlot.PlotRect();
  canvas.SetClip(PolarClipRgn);
  for (int i = 0; i < n; i += curve.SymbolShowEvery) {
    const PlotPoint p = PolarPixel(curve, i);
    DrawPlotSymbol(canvas, p.X, p.Y, curve.SymbolNo, curve.ColorNo, curve.SymbolSize, curve.NPts,
                   plot, 0);
  }
  canvas.SetClip(ClipRgn);
}

}  // namespace zol
