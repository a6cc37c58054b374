/*
 * Turns gridded or scattered XYZ data into the X and Y arrays of curve records. For isolines,
 * BuildIsolines steps through the levels, TraceIsoline cuts the grid into triangles and gathers
 * the crossings in pairs, and SetCurvePoints stores them in a chain of records. Band and 3D plots
 * instead pack a header of settings and the data into the two arrays of one record, so element
 * positions there are a fixed layout that whatever reads the record must share.
 */
#include "plot/xyz_curves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/number_text.h"
#include "core/settings.h"
#include "plot/plot_list.h"

namespace zol {

namespace {

constexpr int LowerX = 1;
// An isoline needs two segments to be kept.
constexpr std::size_t FewestIsolinePoints = 3;
// The most points a curve holds, kept even so that segments stay whole.
constexpr std::size_t IsolineChunk = MaxCurvePoints / 2 * 2;
constexpr int Header3D = 20;
constexpr Extended FreshBandSetting13 = 10;
constexpr Extended BandsUnderArrows = 1;
constexpr Extended ChoicesMarker = 999;

// The crossings of one triangle, its corners sorted lowest A, middle C,
// highest B.
void TraceTriangle(GridPoint a, GridPoint b, GridPoint c, Extended level,
                   std::vector<EdgePoint>& points) {
  // The first two swaps bring the lowest corner to a, the third puts the highest in b. A corner at
  // InfinityValue then drops the whole triangle, which leaves a gap in the line.
  if (c.Z < a.Z) std::swap(a, c);
  if (b.Z < a.Z) std::swap(a, b);
  if (!(c.Z <= b.Z)) std::swap(b, c);
  if (a.Z == InfinityValue || b.Z == InfinityValue || c.Z == InfinityValue) return;
  if (level > b.Z || level < a.Z) return;
  points.push_back(EdgeCrossing(a, b, level));
  // The edge from lowest to highest is always crossed; the middle corner decides the other. With
  // corners 1, 4 and 6, level 3 crosses the edge 1-4 and level 5 the edge 4-6. Two points are
  // added each time, so the list stays a row of separate segments.
  points.push_back(level < c.Z ? EdgeCrossing(a, c, level) : EdgeCrossing(c, b, level));
}

// Any earlier array is replaced by n zeros: references to it end here, and elements not set
// afterwards read 0.
CurveValues& Sized(ValueArray& values, std::size_t n) {
  values.emplace(n, 0);
  return *values;
}

}  // namespace

std::vector<EdgePoint> TraceIsoline(const XYZGrid& grid, const GridLimits& limits, Extended level) {
  std::vector<EdgePoint> points;
  // N counts the cells along a side, so there are N + 1 nodes; it has to be at least 1, as it
  // divides below.
  const int n = grid.N;
  std::vector<Extended> xs(static_cast<std::size_t>(n + 1)), ys(static_cast<std::size_t>(n + 1));
  for (int k = 0; k <= n; ++k) {
    xs[static_cast<std::size_t>(k)] = limits.XMin + (limits.XMax - limits.XMin) * k / n;
    ys[static_cast<std::size_t>(k)] = limits.YMin + (limits.YMax - limits.YMin) * k / n;
  }
  const auto node = [&](int i, int j) {
    return GridPoint{xs[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(j)],
                     grid.At(i, j)};
  };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // Most cells lie wholly above or below the level.
      const Extended z00 = grid.At(i, j), z11 = grid.At(i + 1, j + 1);
      const Extended z10 = grid.At(i + 1, j), z01 = grid.At(i, j + 1);
      if (level < std::min({z00, z11, z10, z01}) || level > std::max({z00, z11, z10, z01}))
        continue;
      // The diagonal from a to b belongs to both triangles, so both find the same crossing on it
      // and a line passes through the cell unbroken.
      const GridPoint a = node(i, j), b = node(i + 1, j + 1);
      TraceTriangle(a, b, node(i + 1, j), level, points);
      TraceTriangle(a, b, node(i, j + 1), level, points);
    }
  }
  return points;
}

void SetCurvePoints(PlotInfoRec& curve, std::vector<EdgePoint>::const_iterator first,
                    std::vector<EdgePoint>::const_iterator last) {
  // The count has to fit NPts; BuildIsolines keeps to this by passing at most IsolineChunk points.
  const auto n = static_cast<std::size_t>(last - first);
  CurveValues& x = Sized(curve.XYData[1], n);
  CurveValues& y = Sized(curve.XYData[2], n);
  for (std::size_t k = 0; k < n; ++k, ++first) {
    x[k] = first->X;
    y[k] = first->Y;
  }
  curve.NPts = static_cast<SmallInt>(n);
}

void LabelIsoline(const PlotInfoRec& curve, Extended level) {
  if (curve.NPts < 2 || !curve.XYData[1] || !curve.XYData[2]) return;
  // The point halfway through the list: index 4 of 10 points, index 0 of 2.
  const auto middle = static_cast<std::size_t>(curve.NPts / 2 - 1);
  const Extended x = (*curve.XYData[1])[middle], y = (*curve.XYData[2])[middle];
  const SmallInt size = FormatInfo.AxisSizeNo[LowerX];
  PlotTextRec* t =
      NewText(CurrentPlotNo, ValueToText(DecForm{Auto, 3}, level), OrientationType::Horizontal, 0,
              FormatInfo.AxisFontNo[LowerX], static_cast<SmallInt>(size - 1), 0, 0, true);
  if (!t) return;
  const PlotWorkingCopy& w = WorkingPlot;
  // Maps a value linearly to a pixel: 2.5 on an axis from 0 to 10 that spans pixels 100 to 500
  // gives 200. The two ends of the axis must differ.
  const auto along = [](Extended v, Extended lo, Extended hi, int p0, int p1) {
    return static_cast<int>(std::nearbyint((v - lo) / (hi - lo) * (p1 - p0))) + p0;
  };
  t->theRect.Left = static_cast<SmallInt>(along(x, curve.MinV[1], curve.MaxV[1], w.H0, w.HMax));
  t->theRect.Top =
      static_cast<SmallInt>(along(y, curve.MinV[2], curve.MaxV[2], w.V0, w.VMax) - size / 2 - 1);
  t->theRect.Right = t->theRect.Bottom = 999;
}

int BuildIsolines(PlotInfoRec& first, const XYZGrid& grid, const GridLimits& limits,
                  const ContourLevels& levels, int firstNumber, bool labels) {
  int number = firstNumber;
  // The first isoline fills the caller's record and further ones go into copies linked behind it.
  // If no level gives a line, the first record stays empty and firstNumber is returned.
  PlotInfoRec* current = &first;
  bool currentUsed = false;
  first.NPts = 0;
  first.XYData[1].reset();
  first.XYData[2].reset();
  // A step too small to move the level on would never end the loop.
  const auto nextLevel = [&](Extended z) {
    // With an interval of zero or less the next level is infinity, so only the first level is
    // traced.
    const Extended next = z + levels.Interval;
    return next > z ? next : std::numeric_limits<Extended>::infinity();
  };
  for (Extended z = levels.First; z <= levels.Last; z = nextLevel(z)) {
    const std::vector<EdgePoint> points = TraceIsoline(grid, limits, z);
    if (points.size() < FewestIsolinePoints) continue;
    for (std::size_t from = 0; from < points.size(); from += IsolineChunk) {
      if (currentUsed) {
        // The copy brings the settings of the current record along, and its points are replaced
        // below. It is linked in ahead of the old successor, which keeps the rest of the list
        // reachable; the list then holds the only pointer to it.
        auto* next = new PlotInfoRec(*current);
        next->next = current->next;
        current->next = next;
        current = next;
      }
      const std::size_t to = std::min(points.size(), from + IsolineChunk);
      SetCurvePoints(*current, points.begin() + static_cast<std::ptrdiff_t>(from),
                     points.begin() + static_cast<std::ptrdiff_t>(to));
      // Counted up before use: with firstNumber 3 the first isoline becomes 4, and the last number
      // given is returned.
      current->PlotNo = static_cast<SmallInt>(++number);
      currentUsed = true;
      // A line split over several records gets its label on the first one only.
      if (labels && from == 0) LabelIsoline(*current, z);
    }
  }
  return number;
}

void StoreBandGrid(PlotInfoRec& curve, const XYZGrid& grid, const GridLimits& limits,
                   const ContourLevels& levels, const ContourSources& sources, bool gradient,
                   const PlotInfoRec* updated) {
  const auto nodes = static_cast<std::size_t>(grid.N + 1) * static_cast<std::size_t>(grid.N + 1);
  // Both arrays have three leading elements and room for a value per node: N = 4 gives 25 + 3 =
  // 28. X carries the node values, Y the settings, with zeros after them.
  const std::size_t n = nodes + 3;
  CurveValues& x = Sized(curve.XYData[1], n);
  CurveValues& y = Sized(curve.XYData[2], n);
  x[0] = y[0] = grid.N;
  x[1] = limits.XMin;
  x[2] = limits.XMax;
  y[1] = limits.YMin;
  y[2] = limits.YMax;
  std::copy(grid.Z.begin(), grid.Z.end(), x.begin() + 3);
  // Y elements 4 .. 16; a short array (a damaged update) keeps what fits.
  const auto setY = [&](std::size_t element, Extended v) {
    // Elements are counted from 1 here, unlike the indices used above.
    if (element <= y.size()) y[element - 1] = v;
  };
  setY(4, levels.First);
  setY(5, levels.Last);
  setY(6, levels.Interval);
  for (std::size_t s = 0; s < sources.size(); ++s) setY(8 + s, sources[s]);
  const Extended sign = gradient ? 1 : -1;
  // The updated record must not be the curve itself, whose arrays Sized has already replaced by
  // zeros.
  const CurveValues* old = updated && updated->XYData[2] && updated->XYData[2]->size() >= 16
                               ? &*updated->XYData[2]
                               : nullptr;
  if (old) {
    setY(7, (*old)[6]);
    for (std::size_t e = 13; e <= 16; ++e) setY(e, (*old)[e - 1]);
    // The sign of element 12 says whether the gradient is on and its size is the spacing. Taking
    // the absolute value first lets an update switch it either way: -20 becomes 20 with gradient
    // and stays -20 without.
    setY(12, sign * std::fabs((*old)[11]));
  } else {
    setY(7, 1);
    setY(12, sign * GradientArrowSpacing);
    setY(13, FreshBandSetting13);
    setY(14, GradientArrowLength);
    setY(15, GradientArrowHead);
    setY(16, BandsUnderArrows);
  }
  curve.NPts = static_cast<SmallInt>(n);
}

void StoreBandChoices(PlotInfoRec& curve, int tab, int x, int y, int z) {
  // Indices 20 to 24 must exist, which takes a grid of N = 4 or more; N = 3 gives only 19
  // elements. This has to follow StoreBandGrid, which would wipe the choices.
  if (!curve.XYData[2] || curve.XYData[2]->size() < 25) return;
  CurveValues& v = *curve.XYData[2];
  v[20] = ChoicesMarker;
  v[21] = tab;
  v[22] = x;
  v[23] = y;
  v[24] = z;
}

XYZSamples Normalise3DPoints(const XYZSamples& samples, const Box3D& box) {
  const auto unit = [](Extended v, Extended lo, Extended hi) {
    return 2 * (v - lo) / (hi - lo) - 1;
  };
  // Each axis of the box is mapped to -1 .. 1, so 15 between 10 and 30 becomes -0.5. Points
  // outside on any axis are dropped, and so is a NaN, which fails both comparisons.
  const auto inside = [](Extended v) { return v >= -1 && v <= 1; };
  XYZSamples points;
  for (int s = 0; s < samples.Count(); ++s) {
    const auto k = static_cast<std::size_t>(s);
    const Extended x = unit(samples.X[k], box.XMin, box.XMax);
    const Extended y = unit(samples.Y[k], box.YMin, box.YMax);
    const Extended z = unit(samples.Z[k], box.ZMin, box.ZMax);
    if (inside(x) && inside(y) && inside(z)) points.Add(x, y, z);
  }
  return points;
}

void Store3DData(PlotInfoRec& curve, const XYZSamples& samples, const Box3D& box,
                 const ContourLevels& levels, bool legend) {
  const XYZSamples points = Normalise3DPoints(samples, box);
  const auto n = static_cast<std::size_t>(points.Count());
  // Sized by the points that remain inside the box, not by the samples given. X holds the header,
  // the x values and then the z values; Y holds its header and the y values, and its last n
  // elements stay 0. With 3 points both have 26 elements and z begins at index 23.
  CurveValues& x = Sized(curve.XYData[1], Header3D + 2 * n);
  CurveValues& y = Sized(curve.XYData[2], Header3D + 2 * n);
  x[0] = y[0] = 2;
  x[1] = box.XMin;
  x[2] = box.XMax;
  y[1] = box.YMin;
  y[2] = box.YMax;
  x[3] = levels.First;
  y[3] = levels.Last;
  x[4] = legend ? 1 : 0;
  y[4] = levels.Interval;
  const Extended headerX[] = {3, 4, 8, -1, 1}, headerY[] = {1, 1, 1, -1, 1};
  // Fills indices 5 to 9; indices 11 to 19 of the header are left at zero.
  std::copy(std::begin(headerX), std::end(headerX), x.begin() + 5);
  std::copy(std::begin(headerY), std::end(headerY), y.begin() + 5);
  x[10] = box.ColorMin;
  y[10] = box.ColorMax;
  for (std::size_t m = 0; m < n; ++m) {
    x[Header3D + m] = points.X[m];
    y[Header3D + m] = points.Y[m];
    x[Header3D + n + m] = points.Z[m];
  }
  curve.NPts = static_cast<SmallInt>(Header3D + 2 * n);
}

}  // namespace zol
