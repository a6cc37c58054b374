/*
 * Computes the wings and notch of an arrow head by stepping back from the tip along the line.
 * Horizontal and vertical lines are handled in whole pixels, which keeps their heads symmetric;
 * slanted ones use a unit vector and round at the end.
 */
#include "core/arrow_head_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/pixel_rounding.h"

namespace zol {

namespace {

constexpr double NotchDepth = 0.7;

}  // namespace

ArrowHeadPoints ArrowHeadGeometry(ArrowPoint start, ArrowPoint tip, int width, double scale) {
  width = std::max(width, 1);
  const int length = RoundedToPixel(3 * width * scale);
  const int halfWidth = RoundedToPixel(scale * width);
  if (start.Y == tip.Y) {  // a zero-length line counts as horizontal
    // For a line from (0,10) to (20,10) with width 2 and scale 1, length is 6 and halfWidth 2: the
    // wings are (14,8) and (14,12), the notch (17,10).
    const int back = tip.X >= start.X ? -1 : 1;
    const int baseX = tip.X + back * length;
    return {{baseX, tip.Y - halfWidth},
            {baseX, tip.Y + halfWidth},
            {tip.X + back * (length / 2), tip.Y},
            length,
            halfWidth};
  }
  if (start.X == tip.X) {
    const int back = tip.Y >= start.Y ? -1 : 1;
    const int baseY = tip.Y + back * length;
    return {{tip.X - halfWidth, baseY},
            {tip.X + halfWidth, baseY},
            {tip.X, tip.Y + back * (length / 2)},
            length,
            halfWidth};
  }
  const double dx = tip.X - start.X;
  const double dy = tip.Y - start.Y;
  // Cannot be zero, as equal X or equal Y has returned above.
  const double norm = std::hypot(dx, dy);
  const double ux = dx / norm;
  const double uy = dy / norm;
  const double baseX = tip.X - length * ux;
  const double baseY = tip.Y - length * uy;
  // The wings lie at right angles to the line. From (0,0) to (30,40) with width 5 and scale 1 the
  // base is (21,28) and the wings are (25,25) and (17,31).
  return {{RoundedToPixel(baseX + halfWidth * uy), RoundedToPixel(baseY - halfWidth * ux)},
          {RoundedToPixel(baseX - halfWidth * uy), RoundedToPixel(baseY + halfWidth * ux)},
          {RoundedToPixel(tip.X - NotchDepth * length * ux),
           RoundedToPixel(tip.Y - NotchDepth * length * uy)},
          length,
          halfWidth};
}

}  // namespace zol
