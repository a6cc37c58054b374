#include "core/poly_hit_test.h"

#include <algorithm>
#include <cstdint>

namespace zol {

namespace {
struct Point {
  std::int64_t X, Y;
};

// The side test answers only left or right: on the line counts as right.
bool LeftOf(Point a, Point b, Point p) {
  return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X) > 0;
}

bool SegmentsCross(Point a, Point b, Point c, Point d) {
  return LeftOf(a, b, c) != LeftOf(a, b, d) && LeftOf(c, d, a) != LeftOf(c, d, b);
}

// How far past the bounds' right edge the ray reaches.
constexpr int kRayOverhang = 50;
}  // namespace

void UpdatePolyBounds(const std::vector<SmallPoint>& points, SmallRect& bounds) {
  if (points.size() < 2) return;
  const auto [left, right] = std::minmax_element(
      points.begin(), points.end(), [](SmallPoint a, SmallPoint b) { return a.X < b.X; });
  const auto [top, bottom] = std::minmax_element(
      points.begin(), points.end(), [](SmallPoint a, SmallPoint b) { return a.Y < b.Y; });
  bounds = {left->X, top->Y, right->X, bottom->Y};
}

bool PointInPolyObject(SmallPoint point, const std::vector<SmallPoint>& points,
                       const SmallRect& bounds) {
  if (point.X < bounds.Left || point.X >= bounds.Right || point.Y < bounds.Top ||
      point.Y >= bounds.Bottom || points.empty()) {
    return false;
  }
  const Point from{point.X, point.Y};
  const Point to{bounds.Right + kRayOverhang, point.Y};
  int crossings = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The last edge closes the polygon (a zero-length edge when it is closed already).
    const SmallPoint a = points[i];
    const SmallPoint b = points[(i + 1) % points.size()];
    if (SegmentsCross({a.X, a.Y}, {b.X, b.Y}, from, to)) ++crossings;
  }
  return crossings % 2 == 1;
}

}  // namespace zol
