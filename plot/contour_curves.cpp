/*
 * Draws curves made from X-Y-Z data: contour segments, filled bands, gradient arrows and a legend.
 * DrawBandedCurve settles the levels, then DrawColorBands takes two triangles from each grid cell
 * and TriangleStrips cuts them where EdgeCrossing finds the levels. BandPainter fills the strips
 * with BandFillColor, which the legend uses too. DrawColorBands also sets FullSpectrumBands, so
 * the legend must be drawn after it to match.
 */
#include "plot/contour_curves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "plot/curve_drawing.h"
#include "plot/formatted_text.h"
#include "plot/plot_colors.h"
#include "plot/plot_coordinates.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/scale_numbers.h"

namespace zol {

bool FullSpectrumBands = false;

namespace {

void ResetContourCurves() { FullSpectrumBands = false; }
ZOL_RESET_HOOK(ResetContourCurves)

// Element n (from 1) of the curve's Y array; 0 when it has none.
Extended YElement(const PlotInfoRec& curve, int n) { return PlotValue(2, n, &curve); }

// The grid of a banded curve, read from its value arrays.
class BandGrid {
 public:
  // False when the arrays do not hold a whole grid (a damaged document).
  bool Read(const PlotInfoRec& curve) {
    if (!curve.XYData[1] || !curve.XYData[2]) return false;
    values_ = &*curve.XYData[1];
    const CurveValues& y = *curve.XYData[2];
    if (values_->size() < 4 || y.size() < 3) return false;
    // Turns a stored count into a whole number. NaN and infinity become 0 and are rejected below,
    // and the limit of 1E9 keeps (nx + 1) * nx within long long.
    const auto cells = [](Extended v) {
      return std::isfinite(v)
                 ? static_cast<long long>(std::nearbyint(std::clamp<Extended>(v, -1, 1E9)))
                 : 0LL;
    };
    const long long nx = cells((*values_)[0]);
    const long long ny = cells(y[0]);
    if (nx < 1 || ny < 1) return false;
    // The last node, (nx, ny), must lie in the array.
    if (3 + (nx + 1) * nx + ny >= static_cast<long long>(values_->size())) return false;
    nx_ = static_cast<int>(nx);
    ny_ = static_cast<int>(ny);
    x0_ = (*values_)[1];
    x1_ = (*values_)[2];
    y0_ = y[1];
    y1_ = y[2];
    return true;
  }
  int Nx() const { return nx_; }
  int Ny() const { return ny_; }
  // The node values start at index 3, with nx + 1 entries for each i: with nx = 2, node (1, 2) is
  // at 3 + 3 * 1 + 2 = 8. The divisions rely on a successful Read, which guarantees counts of at
  // least 1.
  GridPoint Node(int i, int j) const {
    return {x0_ + static_cast<Extended>(i) / nx_ * (x1_ - x0_),
            y0_ + static_cast<Extended>(j) / ny_ * (y1_ - y0_),
            (*values_)[3 + static_cast<std::size_t>(nx_ + 1) * i + j]};
  }

 private:
  const CurveValues* values_ = nullptr;
  int nx_ = 0, ny_ = 0;
  Extended x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0;
};

// Data units as pixels of the curve's axes.
class PixelMapping {
 public:
  explicit PixelMapping(const PlotInfoRec& curve) : x_(curve, 1), y_(curve, 2) {}
  PlotPoint Pixel(Extended x, Extended y) const {
    bool fault = false;
    return {x_.Pixel(x, fault), y_.Pixel(y, fault)};
  }

 private:
  AxisMapping x_, y_;
};

// Fills band polygons, changing the canvas's pen and brush only when the
// colour changes: neighbouring strips mostly share theirs.
class BandPainter {
 public:
  BandPainter(PlotCanvas& canvas, int n) : canvas_(canvas), n_(n) {}
  void Fill(const std::vector<PlotPoint>& points, int k) {
    const TColor color = BandFillColor(k, n_);
    // painted_ forces the first setting, since a first colour equal to the initial 0 would
    // otherwise look unchanged. The shortcut holds only while nothing else sets the canvas's pen
    // or brush between fills.
    if (!painted_ || color != color_) {
      canvas_.SetBrush(BrushStyle::Solid, color);
      canvas_.SetPen(color, 1, PenStyle::Solid);
      color_ = color;
      painted_ = true;
    }
    canvas_.Polygon(points);
  }
  bool Painted() const { return painted_; }
  TColor Color() const { return color_; }

 private:
  PlotCanvas& canvas_;
  int n_;
  bool painted_ = false;
  TColor color_ = 0;
};

// The strips of one triangle, lowest band first.
class TriangleStrips {
 public:
  TriangleStrips(const PixelMapping& mapping, const BandLevels& levels, BandPainter& painter)
      : mapping_(mapping), levels_(levels), painter_(painter) {}

  // Sorts the corners by Z, then walks up the levels, cutting the long edge P1-P3 and the short
  // side P1-P2-P3 at each one; the area between two successive cuts is one strip.
  void Fill(GridPoint p1, GridPoint p2, GridPoint p3) {
    // A node without a value leaves its triangles unfilled: sorting would
    // not order it, and its crossings would lie nowhere.
    if (!std::isfinite(p1.Z) || !std::isfinite(p2.Z) || !std::isfinite(p3.Z)) return;
    if (p2.Z < p1.Z) std::swap(p1, p2);
    if (p3.Z < p2.Z) std::swap(p2, p3);
    if (p2.Z < p1.Z) std::swap(p1, p2);
    const int n = levels_.N;
    if (p3.Z <= levels_.ZMin) return Whole(p1, p2, p3, 0);
    if (p1.Z >= levels_.ZMax) return Whole(p1, p2, p3, p1.Z == levels_.ZMax ? n : n + 1);
    // The strips below zmax are painted over this.
    if (p3.Z > levels_.ZMax) Whole(p1, p2, p3, n + 1);
    const auto shortEdge = [&](Extended level, bool& upper) {
      upper = level > p2.Z;
      return upper ? EdgeCrossing(p2, p3, level) : EdgeCrossing(p1, p2, level);
    };
    // Starting no higher than P1 puts the first cut at P1 itself, so band 0 takes in whatever lies
    // below zmin.
    const Extended start = std::min(levels_.ZMin, p1.Z);
    EdgePoint lastLong = EdgeCrossing(p1, p3, start);
    bool lastUpper = false;
    EdgePoint lastShort = shortEdge(start, lastUpper);
    // With zmin 0, zmax 3, step 1 and corners at 0.5, 1.5 and 2.5, level 0 gives no strip. Level 1
    // cuts the long edge at 0.25 and P1-P2 at 0.5, a triangle at P1. Level 2 cuts at 0.75 and,
    // past P2, halfway along P2-P3, so P2 joins a five-point strip. Level 3 reaches P3 and closes
    // the last triangle.
    for (int k = 0; k <= n + 1; ++k) {
      const Extended level = levels_.ZMin + k * levels_.Step;
      const EdgePoint nextLong = EdgeCrossing(p1, p3, level);
      bool nextUpper = false;
      const EdgePoint nextShort = shortEdge(level, nextUpper);
      if (lastLong.T < 1 && nextLong.T > 0) {
        points_.clear();
        Add(lastLong);
        if (lastLong.T != 0) Add(lastShort);
        // A level that reaches P3 has passed P2 too, even when it equals
        // both (the short edge is then still P1-P2).
        if (!lastUpper && (nextUpper || nextLong.T == 1))
          points_.push_back(mapping_.Pixel(p2.X, p2.Y));
        if (nextLong.T != 1) Add(nextShort);
        Add(nextLong);
        painter_.Fill(points_, std::min(k, n + 1));
      }
      lastLong = nextLong;
      lastShort = nextShort;
      lastUpper = nextUpper;
    }
  }

 private:
  void Add(const EdgePoint& e) { points_.push_back(mapping_.Pixel(e.X, e.Y)); }
  void Whole(const GridPoint& p1, const GridPoint& p2, const GridPoint& p3, int k) {
    points_ = {mapping_.Pixel(p1.X, p1.Y), mapping_.Pixel(p2.X, p2.Y), mapping_.Pixel(p3.X, p3.Y)};
    painter_.Fill(points_, k);
  }

  const PixelMapping& mapping_;
  const BandLevels& levels_;
  BandPainter& painter_;
  std::vector<PlotPoint> points_;
};

int Sign(Extended v) { return v >= 0 ? 1 : -1; }

// Calls f(i, j) for the first node of every triangle that carries an arrow.
template <typename F>
void ForEachArrowNode(const BandGrid& grid, int every, F f) {
  // Stops before the last column and row, because the triangle also reads nodes i + 1 and j + 1.
  for (int i = 0; i < grid.Nx(); i += every)
    for (int j = 0; j < grid.Ny(); j += every) f(i, j);
}

}  // namespace

void DrawContourSegments(PlotCanvas& canvas, const PlotInfoRec& curve) {
  if (curve.ContourColorVarNo != -1 && !BlackAndWhiteDrawing()) {
    const CanvasPen pen = canvas.Pen();
    canvas.SetPen(static_cast<TColor>(curve.ContourColorVarNo) & 0xFFFFFF, pen.Width, pen.Style);
  }
  const int n = PointCount(curve);
  if (n < 2) return;
  const CurveValues& x = *curve.XYData[1];
  const CurveValues& y = *curve.XYData[2];
  const PixelMapping mapping(curve);
  for (int i = 0; i + 1 < n; i += 2) {
    const PlotPoint a = mapping.Pixel(x[i], y[i]);
    const PlotPoint b = mapping.Pixel(x[i + 1], y[i + 1]);
    canvas.Line(a.X, a.Y, b.X, b.Y);
  }
}

BandLevels BandLevelsOf(const PlotInfoRec& curve) {
  BandLevels levels;
  levels.ZMin = YElement(curve, 4);
  levels.ZMax = YElement(curve, 5);
  levels.Step = YElement(curve, 6);
  // For 0 to 10 in steps of 3 the count is 3.33 and N is 3, with level 3 at 9.
  const Extended count = std::fabs((levels.ZMax - levels.ZMin) / levels.Step);
  // A step of 0, or so small that the strips of one triangle would take
  // long to count, draws no bands.
  levels.Valid = levels.Step != 0 && std::isfinite(count) && count < MaxBands + 1;
  if (levels.Valid) levels.N = static_cast<int>(std::trunc(count));
  return levels;
}

void DrawBandedCurve(PlotCanvas& canvas, const PlotInfoRec& curve) {
  // What to draw comes from the plot's first curve, while levels, node values and arrow settings
  // are read from the curve being drawn.
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (first == nullptr) first = &curve;
  const bool gradient = YElement(*first, 12) > 0;
  const bool bands = !gradient || YElement(*first, 16) > 0;
  const BandLevels levels = BandLevelsOf(curve);
  // Bands go first because their solid fills would cover the arrows.
  if (bands && levels.Valid) DrawColorBands(canvas, curve, levels);
  if (gradient) DrawGradientField(canvas, curve);
  if (bands && levels.Valid && WorkingPlot.PlotWInfo.BandedLegend) {
    // The legend lies right of the plot rectangle.
    canvas.SetClip(ClipRgn);
    DrawBandLegend(canvas, levels);
  }
}

void DrawColorBands(PlotCanvas& canvas, const PlotInfoRec& curve, const BandLevels& levels) {
  BandGrid grid;
  if (!levels.Valid || !grid.Read(curve)) return;
  FullSpectrumBands = YElement(curve, 7) > 0.1L;
  const CanvasPen pen = canvas.Pen();
  canvas.Save();
  const PixelMapping mapping(curve);
  BandPainter painter(canvas, levels.N);
  TriangleStrips strips(mapping, levels, painter);
  for (int i = 0; i < grid.Nx(); ++i) {
    for (int j = 0; j < grid.Ny(); ++j) {
      // The two triangles share the diagonal from (i, j) to (i + 1, j + 1), so together they cover
      // the cell.
      strips.Fill(grid.Node(i, j), grid.Node(i + 1, j + 1), grid.Node(i + 1, j));
      strips.Fill(grid.Node(i, j), grid.Node(i + 1, j + 1), grid.Node(i, j + 1));
    }
  }
  canvas.Restore();
  if (painter.Painted()) canvas.SetPen(painter.Color(), pen.Width, pen.Style);
}

void DrawGradientField(PlotCanvas& canvas, const PlotInfoRec& curve) {
  BandGrid grid;
  const int every = BoundedRound(YElement(curve, 12));
  if (every < 1 || !grid.Read(curve)) return;
  GradientArrowScale scale;
  scale.Length = std::max(5, BoundedRound(YElement(curve, 14)));
  scale.HeadSize = std::max(2, BoundedRound(YElement(curve, 15)));
  const auto slopeAt = [&grid](int i, int j) {
    return PlaneGradient(grid.Node(i, j), grid.Node(i + 1, j + 1), grid.Node(i + 1, j));
  };
  // The first pass finds the range of slopes, by which the second scales its arrows. These
  // starting values survive only if no slope is finite, and then no arrow is drawn.
  scale.SmallestSlope = 1E+99L;
  scale.LargestSlope = -1E+99L;
  ForEachArrowNode(grid, every, [&](int i, int j) {
    const Extended size = slopeAt(i, j).Size;
    if (!std::isfinite(size)) return;
    scale.SmallestSlope = std::min(scale.SmallestSlope, size);
    scale.LargestSlope = std::max(scale.LargestSlope, size);
  });
  const CanvasPen pen = canvas.Pen();
  canvas.SetPen(BlackTColor, pen.Width, pen.Style);
  const PixelMapping mapping(curve);
  ForEachArrowNode(grid, every, [&](int i, int j) {
    const PlaneSlope slope = slopeAt(i, j);
    // A triangle of no area (a grid of no width) has no slope to show.
    if (!std::isfinite(slope.Size)) return;
    const GridPoint corners[3] = {grid.Node(i, j), grid.Node(i + 1, j + 1), grid.Node(i + 1, j)};
    PlotPoint pixels[3];
    for (int c = 0; c < 3; ++c) pixels[c] = mapping.Pixel(corners[c].X, corners[c].Y);
    DrawGradientArrow(canvas, slope, pixels, scale);
  });
}

void DrawBandLegend(PlotCanvas& canvas, const BandLevels& levels) {
  if (!levels.Valid) return;
  const PlotWorkingCopy& w = WorkingPlot;
  const int n = levels.N;
  const int height = w.V0 - w.VMax;
  // The n + 2 boxes share 95 % of the plot height: 400 pixels and n = 3 give 76 each. Each top is
  // rounded from b * box, so rounding errors do not add up down the column.
  const Extended box = 0.95L * height / (n + 2);
  const int left = w.HMax + BoundedRound(20 * DrawScale);
  const int right = left + BoundedRound(20 * DrawScale);
  for (int b = 0; b <= n + 1; ++b) {
    const int top = w.VMax + BoundedRound(b * box);
    const int bottom = top + BoundedRound(box);
    FillBandPolygon(canvas, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}, n + 1 - b,
                    n);
  }
  // When labels would crowd, only the first, middle and last stay: at DrawScale 1 and height 400,
  // n = 30 needs 32 * 19 = 608 pixels, which leaves labels 1, 16 and 31.
  const bool everyLabel = (n + 2) * BoundedRound(20 * 0.95L * DrawScale) <= height;
  SelectAxisFont(canvas, 2, w.PlotWInfo.AxisSizeNo[2]);
  SetTextAlignment(1, 2);
  const int column = right + BoundedRound(10 * DrawScale);
  int row = w.VMax;
  for (int l = 1; l <= n + 1; ++l) {
    if (!everyLabel && l != 1 && l != n + 1 && l != (n + 2) / 2) continue;
    Extended value = levels.ZMax - (l - 1) * levels.Step;
    if (levels.ZMax != 0) {
      // Rounding to a thousandth of zmax removes arithmetic residue from the label: with zmax 10,
      // 6.66667 becomes 6.67. A zmax of 0 is left out because unit is a divisor.
      const Extended unit = levels.ZMax / 1000;
      value = std::nearbyint(value / unit) * unit;
    }
    // A conversion's error is no error of the drawing.
    const int pending = ErrorState;
    const std::string text = ValueToText({Auto, 4}, value);
    ErrorState = pending;
    row = w.VMax + BoundedRound(l * box);
    OutTextxyP(canvas, column, row, text, false);
  }
  FillPlotMinMax(column + 30, row + 10);
}

TColor BandColor(int p) {
  if (!FullSpectrumBands) return RgbToTColor({p, 0, 255 - p});
  // As q grows, green rises, red falls, then blue replaces green: p 255 is red, 170 yellow, 85
  // green and 0 blue. Neighbouring formulas agree at q 85 and 170, so the ramp has no jump.
  const int q = 255 - p;
  if (q <= 85) return RgbToTColor({255, 3 * q, 0});
  if (q <= 170) return RgbToTColor({255 - 3 * (q - 85), 255, 0});
  return RgbToTColor({0, 255 - 3 * (q - 170), 3 * (q - 170)});
}

TColor BandFillColor(int k, int n) {
  if (Printing && !FormatInfo.PrintColor) {
    if (k <= 0) return BlackTColor;
    // The greys run from nearly black to white: for n = 4, bands 1 to 5 get 1, 64, 128, 191 and
    // 255. The maximum keeps n = 0 from dividing by zero.
    const int grey = ((k - 1) * 254 / std::max(n, 1) + 1) % 256;
    return RgbToTColor({grey, grey, grey});
  }
  int p = 255;
  if (k <= 0) {
    p = 0;
  } else if (k <= n) {
    // Here n is at least 1, as 0 < k <= n. Band n already reaches 255, so it has the same colour
    // as band n + 1.
    p = BoundedRound(static_cast<Extended>(k) / n * 255);
  }
  return BandColor(p);
}

void FillBandPolygon(PlotCanvas& canvas, const std::vector<PlotPoint>& points, int k, int n) {
  const CanvasPen pen = canvas.Pen();
  const TColor color = BandFillColor(k, n);
  canvas.Save();
  canvas.SetBrush(BrushStyle::Solid, color);
  canvas.SetPen(color, 1, PenStyle::Solid);
  canvas.Polygon(points);
  canvas.Restore();
  canvas.SetPen(color, pen.Width, pen.Style);
}

EdgePoint EdgeCrossing(const GridPoint& a, const GridPoint& b, Extended level) {
  Extended t = 0;
  // From Z 2 to 6, level 3 gives t = 0.25 and level 7 stops at 1. A flat edge jumps from 0 to 1
  // once the level passes it, so a flat triangle between two levels is filled whole by one strip.
  if (a.Z != b.Z) {
    t = std::clamp<Extended>((level - a.Z) / (b.Z - a.Z), 0, 1);
  } else {
    t = level <= b.Z ? 0 : 1;
  }
  return {t, a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
}

PlaneSlope PlaneGradient(const GridPoint& p1, const GridPoint& p2, const GridPoint& p3) {
  // d is zero when the points lie on one line; the slopes then come out infinite or NaN, which
  // callers must test through Size. For (0, 0), (1, 1) and (1, 0) with Z 0, 3 and 1, d is 1 and
  // the slopes are 1 and 2, as for z = x + 2y.
  const Extended d =
      p2.X * p1.Y - p3.X * p1.Y - p1.X * p2.Y + p3.X * p2.Y + p1.X * p3.Y - p2.X * p3.Y;
  PlaneSlope slope;
  slope.X = ((p1.Z - p3.Z) * (p1.Y - p2.Y) + (p1.Z - p2.Z) * (p3.Y - p1.Y)) / d;
  slope.Y = ((p1.Z - p3.Z) * (p2.X - p1.X) + (p1.Z - p2.Z) * (p1.X - p3.X)) / d;
  slope.Size = std::sqrt(slope.X * slope.X + slope.Y * slope.Y);
  return slope;
}

void DrawGradientArrow(PlotCanvas& canvas, const PlaneSlope& slope, const PlotPoint (&pixels)[3],
                       const GradientArrowScale& scale) {
  int left = pixels[0].X, right = left, top = pixels[0].Y, bottom = top;
  for (const PlotPoint& p : pixels) {
    left = std::min(left, p.X);
    right = std::max(right, p.X);
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  const int cx = (left + right) / 2;
  const int cy = (top + bottom) / 2;
  // Slopes that differ only by rounding (a plane sampled on a grid) are
  // equal: their arrows would otherwise span the whole range of lengths.
  const Extended range = scale.LargestSlope - scale.SmallestSlope;
  const Extended length = range <= 1E-12L * std::fabs(scale.LargestSlope)
                              ? 0
                              : BoundedRound((slope.Size - scale.SmallestSlope) / range * 1000);
  // Splits length, 0 to 1000, into h and v along the slope; v is negated because pixel rows grow
  // downward. Slopes of 3 and 4 at length 1000 give h = 600 and v = -800, and Length 20 at
  // DrawScale 1 makes dx 8 and dy -11. An X slope of 0 uses a huge m so that h vanishes.
  const Extended m = slope.X == 0 ? 1E+20L : slope.Y / slope.X;
  const Extended h = Sign(slope.X) * length / std::sqrt(m * m + 1);
  const Extended v = -Sign(slope.Y) * std::sqrt(std::max<Extended>(length * length - h * h, 0));
  const Extended reach = scale.Length / 1414.0L * DrawScale;
  const int dx = BoundedRound(reach * h);
  const int dy = BoundedRound(reach * v);
  if (dx != 0 || dy != 0) {
    canvas.Line(cx + dx, cy + dy, cx - dx, cy - dy);
    canvas.ArrowHead({cx + dx, cy + dy}, {cx - dx, cy - dy}, scale.HeadSize, BlackTColor,
                     ArrowHeadType::Filled, static_cast<double>(DrawScale));
  } else {
    const int s = scale.HeadSize;
    canvas.Ellipse({cx - s, cy - s, cx + s, cy + s});
  }
}

}  // namespace zol
