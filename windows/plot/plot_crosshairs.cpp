/*
 * Turns a pixel of the shown plot into the status text of the crosshair. SetupCrossHairs reads the
 * first curve, and the first curve on each second axis, into a CrossHairScales; CoordInfo then
 * uses those scales to convert pixels back to axis values and joins them with labels and units.
 * Both read WorkingPlot, so the scales have to be set up again when its axes or plot area change.
 * Polar plots take a path of their own, and banded plots add a Z interpolated from their grid.
 */
#include "windows/plot/plot_crosshairs.h"

#include <cmath>
#include <optional>

#include "core/number_text.h"
#include "core/property_units.h"
#include "plot/plot_coordinates.h"
#include "plot/plot_list.h"
#include "solver/complex_math.h"

namespace zol {

namespace {

constexpr Extended Pi = 3.14159265359L;
constexpr Extended TwoPi = 6.28318530718L;
constexpr Extended HalfPi = 1.570796326795L;
constexpr DecForm Auto4{Auto, 4};

const PlotInfoRec* FirstCurve() { return WorkingPlot.PlotWInfo.FirstPlotInfo; }

// The polar read-out: angle and radius, or empty outside the circle.
std::string PolarInfo(const CrossHairScales& scales, PlotPoint p) {
  const PlotWorkingCopy& w = WorkingPlot;
  const PlotInfoRec& first = *FirstCurve();
  const std::int64_t r = (w.HMax - w.H0) / 2;
  // The circle's centre lies r to the right of H0 and r below VMax; dy counts upwards because
  // pixel rows grow downwards. The 64-bit type keeps the squares from overflowing.
  const std::int64_t dx = p.X - (w.H0 + r), dy = (w.VMax + r) - p.Y;
  const std::int64_t distance2 = dx * dx + dy * dy;
  if (r <= 0 || distance2 > r * r) return {};
  Extended radius = 0, a = 0;
  RectToPolar(static_cast<Extended>(dx), static_cast<Extended>(dy), radius, a);
  // ZeroLine[1] picks where zero lies and which way the angle grows. An angle of pi/2 becomes 0 in
  // case 1 and in the default case, but -pi/2 in case 2, which the wrap below turns into 3pi/2.
  switch (first.ZeroLine[1]) {
    case 0: break;
    case 1: a -= HalfPi; break;
    case 2: a = -a; break;
    default: a = -a + HalfPi; break;
  }
  // The small tolerance lets an angle a hair under zero read as about 0 instead of jumping to a
  // full turn.
  if (a < -0.001L) a += TwoPi;
  if (a > TwoPi) a -= TwoPi;
  // Both squares are integers, so the cast must come before the division, which would otherwise
  // give only 0 or 1. With r = 200, a distance of 100 and MaxV[2] = 8 this is 8 * sqrt(0.25) = 4.
  const Extended R = first.MaxV[2] * std::sqrt(static_cast<Extended>(distance2) / (r * r));
  DecForm radiusForm = scales.DForm[2];
  std::string text;
  if (first.LogLinear[1] == 0) {
    text = "Angle=" + FormatDecForm({FixedDecimal, 0}, a * 180 / Pi) + "\xB0";
  } else {
    radiusForm = Auto4;
    text = "Angle=" + FormatDecForm({FixedDecimal, 2}, a / Pi) + "*pi";
  }
  return text + "   R=" + ValueToText(radiusForm, R);
}

// The value of read-out axis i at a pixel along it.
Extended AxisValue(const CrossHairScales& scales, int i, int pixel) {
  const PlotWorkingCopy& w = WorkingPlot;
  const bool across = i <= 1;
  const int origin = across ? w.H0 : w.V0;
  const int far = across ? w.HMax : w.VMax;
  // A reversed axis reads its pixels from the other end.
  if (scales.Reversed[static_cast<std::size_t>(i)]) pixel = origin + far - pixel;
  const Extended v = (pixel - origin) * scales.ScaleFactor[static_cast<std::size_t>(i)] +
                     scales.ScaleOffset[static_cast<std::size_t>(i)];
  return scales.IsLinear[static_cast<std::size_t>(i)] ? v : std::pow(10.0L, v);
}

struct AxisLabels {
  const char* x;
  int xKind;
  const char* y;
  int yKind;  // 0: a single blank
};

// The axis labels and units of a property plot by its first curve's code.
const AxisLabels* PropertyAxes(int tableNo) {
  static const AxisLabels ts{"s=", 5, "T=", 1}, tv{"v=", 6, "T=", 1}, pv{"v=", 6, "P=", 2},
      ph{"h=", 3, "P=", 2}, psy{"T=", 1, "w=", 0}, hs{"s=", 5, "h=", 3}, th{"h=", 3, "T=", 1};
  switch (tableNo) {
    case -11:
    case -13: return &ts;
    case -21:
    case -23: return &tv;
    case -31:
    case -33: return &pv;
    case -41:
    case -43:
    case -46: return &ph;
    case -51: return &psy;
    case -61:
    case -63: return &hs;
    case -71: return &th;
    // For these codes CoordInfo keeps its plain X and Y labels and adds no units.
    default: return nullptr;
  }
}

std::string UnitsOf(int kind) { return " " + (kind > 0 ? PropertyUnitsText(kind) : std::string()); }

}  // namespace

void SetDForm(CrossHairScales& scales, const PlotInfoRec& curve, int arrayInd, int axis) {
  const PlotWorkingCopy& w = WorkingPlot;
  const auto i = static_cast<std::size_t>(arrayInd);
  const Extended min = curve.MinV[static_cast<std::size_t>(axis)];
  const Extended max = curve.MaxV[static_cast<std::size_t>(axis)];
  // The span keeps its sign, so a vertical axis whose pixels shrink upwards needs no special case.
  // With V0 = 400, VMax = 100 and values 0 to 30 the factor is -0.1, and pixel 250 reads (250 -
  // 400) * -0.1 = 15.
  const int span = axis == 1 ? w.HMax - w.H0 : w.VMax - w.V0;
  scales.Reversed[i] = w.PlotWInfo.ReverseScale[i];
  if (curve.LogLinear[static_cast<std::size_t>(axis)] == 0) {
    scales.IsLinear[i] = true;
    // A zero span gives factor 0, so the axis reads its minimum everywhere instead of dividing by
    // zero.
    scales.ScaleFactor[i] = span != 0 ? (max - min) / span : 0;
    scales.ScaleOffset[i] = min;
    scales.DForm[i] = ChooseDecForm(5, max);
  } else {
    scales.IsLinear[i] = false;
    // An axis from 1 to 1000 over 300 pixels gets 0.01 decades a pixel; 100 pixels from the origin
    // AxisValue finds v = 1 and answers 10.
    scales.ScaleFactor[i] = span != 0 ? (PlotLog10(max) - PlotLog10(min)) / span : 0;
    scales.ScaleOffset[i] = PlotLog10(min);
    scales.DForm[i] = Auto4;
  }
}

CrossHairScales SetupCrossHairs() {
  CrossHairScales scales;
  const PlotInfoRec* first = FirstCurve();
  if (!first) return scales;
  // The first curve defines the main axes, so the searches below start at the curve after it and
  // stop at the first one that uses the second axis.
  SetDForm(scales, *first, 1, 1);
  SetDForm(scales, *first, 2, 2);
  for (const PlotInfoRec* c = first->next; c; c = c->next)
    if (c->XScale == 2) {
      scales.HasDoubleX = true;
      SetDForm(scales, *c, 0, 1);
      break;
    }
  for (const PlotInfoRec* c = first->next; c; c = c->next)
    if (c->YScale == 2) {
      scales.HasDoubleY = true;
      SetDForm(scales, *c, 3, 2);
      // A second Y axis with the same numbers adds nothing.
      if (scales.ScaleFactor[3] == scales.ScaleFactor[2] &&
          scales.ScaleOffset[3] == scales.ScaleOffset[2])
        scales.HasDoubleY = false;
      break;
    }
  return scales;
}

PlotPoint ClampToPlotArea(PlotPoint client, SmallPoint scroll) {
  const PlotWorkingCopy& w = WorkingPlot;
  // Client points are plot points less the scroll offset, so the limits are shifted the same way.
  // The std::max keeps each upper limit from falling below the lower one, for which std::clamp is
  // undefined.
  return {std::clamp(client.X, w.H0 - scroll.X, std::max(w.H0, w.HMax) - scroll.X),
          std::clamp(client.Y, w.VMax - scroll.Y, std::max(w.VMax, w.V0) - scroll.Y)};
}

std::vector<ItemOutline> CrossHairs(PlotPoint client, SmallPoint scroll) {
  const PlotInfoRec* first = FirstCurve();
  if (first && first->PlotType == PlotTypeInd::Plot3D) return {};
  const PlotWorkingCopy& w = WorkingPlot;
  const int x = client.X + scroll.X, y = client.Y + scroll.Y;
  ItemOutline across, down;
  across.shape = down.shape = ItemOutline::Shape::Line;
  across.color = down.color = 255;
  across.rect = {w.H0, y, w.HMax, y};
  down.rect = {x, w.V0, x, w.VMax};
  return {across, down};
}

bool BandValueAt(const PlotInfoRec& curve, Extended x, Extended y, Extended& z) {
  if (!curve.XYData[1] || !curve.XYData[2]) return false;
  const CurveValues& xs = *curve.XYData[1];
  const CurveValues& ys = *curve.XYData[2];
  if (xs.size() < 3 || ys.size() < 3) return false;
  const Extended nxValue = xs[0], nyValue = ys[0];
  // Written as a negated test so that NaN fails too. The upper limit also keeps the node index
  // computed below within an int.
  if (!(nxValue >= 1 && nxValue <= 32766 && nyValue >= 1 && nyValue <= 32766)) return false;
  const int nx = static_cast<int>(nxValue), ny = static_cast<int>(nyValue);
  const Extended xmin = xs[1], xmax = xs[2], ymin = ys[1], ymax = ys[2];
  if (xmax == xmin || ymax == ymin) return false;
  const auto nodeX = [&](int i) { return xmin + (xmax - xmin) * i / nx; };
  const auto nodeY = [&](int j) { return ymin + (ymax - ymin) * j / ny; };
  const Extended fi = (x - xmin) / (xmax - xmin) * nx, fj = (y - ymin) / (ymax - ymin) * ny;
  // Converting a real outside the int range is undefined, so far-off points are turned away before
  // the rounding.
  if (!std::isfinite(fi) || !std::isfinite(fj) || std::fabs(fi) > 1e6L || std::fabs(fj) > 1e6L)
    return false;
  const int i = static_cast<int>(RoundReal(fi)), j = static_cast<int>(RoundReal(fj));
  // The neighbour lies on the side of the point. With x from 0 to 10 in 5 steps, x = 4.6 gives fi
  // = 2.3 and i = 2; node 2 is at 4, so i2 is 3.
  const int i2 = x > nodeX(i) ? i + 1 : i - 1;
  const int j3 = y > nodeY(j) ? j + 1 : j - 1;
  struct Node {
    int i, j;
  };
  const Node nodes[3] = {{i, j}, {i2, j}, {i2, j3}};
  Extended px[3], py[3], pz[3];
  for (int k = 0; k < 3; ++k) {
    const Node n = nodes[k];
    // A point beyond the grid needs a neighbour outside it and gets no value; nothing is
    // extrapolated.
    if (n.i < 0 || n.i > nx || n.j < 0 || n.j > ny) return false;
    // Node (i, j) at element 4 + (nx + 1) i + j, counted from 1.
    const std::size_t at = static_cast<std::size_t>(3 + (nx + 1) * n.i + n.j);
    if (at >= xs.size()) return false;
    px[k] = nodeX(n.i);
    py[k] = nodeY(n.j);
    pz[k] = xs[at];
  }
  // Solves for the slopes a and b of the plane through the three nodes. For (4, 0), (6, 0) and (6,
  // 2) with Z of 1, 5 and 9, d is 4 and both slopes are 2, so the point (4.6, 0.4) gets 1 + 1.2 +
  // 0.8 = 3.
  const Extended d = (px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0]);
  if (d == 0) return false;
  const Extended a = ((pz[1] - pz[0]) * (py[2] - py[0]) - (pz[2] - pz[0]) * (py[1] - py[0])) / d;
  const Extended b = ((px[1] - px[0]) * (pz[2] - pz[0]) - (px[2] - px[0]) * (pz[1] - pz[0])) / d;
  z = pz[0] + a * (x - px[0]) + b * (y - py[0]);
  return std::isfinite(z);
}

std::string CoordInfo(const CrossHairScales& scales, PlotPoint p) {
  const PlotInfoRec* first = FirstCurve();
  if (!first) return {};
  if (first->PlotType == PlotTypeInd::PolarPlot) {
    const std::string text = PolarInfo(scales, p);
    return text.empty() ? text : " " + text;
  }
  // A property plot's axes are in the plot's own units.
  std::optional<PlotUnitsInForce> units;
  // The optional lives until the function returns, so the unit texts and PropertyReadout below
  // work in the plot's units, and its destructor puts the settings back on each return, the early
  // one for a missing Z included.
  if (first->TableNo < 0) units.emplace();
  const Extended x = AxisValue(scales, 1, p.X);
  Extended y = AxisValue(scales, 2, p.Y);
  std::string xLabel = scales.HasDoubleX ? "X1=" : "X=", yLabel = scales.HasDoubleY ? "Y1=" : "Y=";
  std::string xUnits, yUnits;
  // Property labels replace the X1 and Y1 forms too, even when a second axis is shown.
  if (const AxisLabels* axes = PropertyAxes(first->TableNo)) {
    xLabel = axes->x;
    yLabel = axes->y;
    xUnits = UnitsOf(axes->xKind);
    yUnits = UnitsOf(axes->yKind);
  }
  std::string text = xLabel + ValueToText(scales.DForm[1], x) + xUnits;
  if (scales.HasDoubleX)
    text += "   X2=" + ValueToText(scales.DForm[0], AxisValue(scales, 0, p.X)) + "    ";
  text += "   " + yLabel + ValueToText(scales.DForm[2], y) + yUnits;
  if (scales.HasDoubleY) {
    y = AxisValue(scales, 3, p.Y);
    text += "   Y2=" + ValueToText(scales.DForm[3], y) + yUnits;
  }
  if (first->PlotType == PlotTypeInd::BandedPlot) {
    Extended z = 0;
    if (!BandValueAt(*first, x, y, z)) return {};
    text += "   Z=" + ValueToText(Auto4, z);
  }
  // Comes last because PropertyReadout takes the text built so far and may replace it altogether.
  if (WorkingPlot.PlotWInfo.SubstanceNo > 0 && first->TableNo < 0)
    text = PropertyReadout(text, x, y);
  return " " + text;
}

}  // namespace zol
