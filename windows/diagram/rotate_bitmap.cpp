/*
 * Builds the turned copy by working backwards: for each pixel of the new bitmap it computes the
 * source position that lands there, so turning leaves no holes, and positions outside the source
 * are skipped.
 */
#include "windows/diagram/rotate_bitmap.h"

#include <algorithm>
#include <cmath>

namespace zol {

namespace {

int RoundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

RgbBitmap RotateBitmap(const RgbBitmap& source, double angle) {
  // The angle reduced to [0, 360), with the pi the turned pictures always had.
  if (!std::isfinite(angle)) angle = 0;
  angle = std::fmod(angle, 360.0);
  if (angle < 0) angle += 360.0;
  // This pi lies slightly above the true value, so at 180 degrees s is a tiny negative number and
  // the row correction for s < 0 below applies.
  const double radians = angle * 3.14159265359 / 180;
  const double s = std::sin(radians);
  const double c = std::cos(radians);
  const int w = source.Width;
  const int h = source.Height;
  const bool sameSign = s * c >= 0;
  const int width = RoundToInt(std::fabs(sameSign ? w * c + h * s : w * c - h * s));
  const int height = RoundToInt(std::fabs(sameSign ? w * s + h * c : w * s - h * c));
  RgbBitmap result(width, height);
  if (w <= 0 || h <= 0) return result;
  for (int y = 0; y < height; ++y) {
    const int fy = y - height / 2;
    for (int x = 0; x < width; ++x) {
      const int fx = x - width / 2;
      // A reversed axis needs one less: at 180 degrees with w = 4, fx = -2 gives sx = 2 + 2 - 1 =
      // 3, where 4 would lie outside the source.
      const int sy = h / 2 + RoundToInt(fx * s + fy * c) - (s < 0 ? 1 : 0);
      const int sx = w / 2 + RoundToInt(fx * c - fy * s) - (c < 0 ? 1 : 0);
      if (sx < 0 || sx >= w || sy < 0 || sy >= h) continue;
      const std::size_t from = source.At(sx, sy);
      std::copy_n(source.Pixels.begin() + static_cast<std::ptrdiff_t>(from), 3,
                  result.Pixels.begin() + static_cast<std::ptrdiff_t>(result.At(x, y)));
    }
  }
  return result;
}

}  // namespace zol
