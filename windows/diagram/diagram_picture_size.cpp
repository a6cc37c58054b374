/*
 * Chooses a diagram picture's scale and bitmap size, taking the first scale whose bitmap stays
 * within the limits.
 */
#include "windows/diagram/diagram_picture_size.h"

#include <algorithm>
#include <cmath>

namespace zol {

namespace {

constexpr long long LargestSide = 16384;
constexpr long long LargestBytes = 256LL * 1024 * 1024;
constexpr long long BytesPerPixel = 4;
constexpr Extended PictureScale = 3;
// The bitmap is the scale times this, rounded, times the extent.
constexpr Extended SizeFactor = 1.1L;

}  // namespace

bool BitmapObtainable(long long width, long long height) {
  if (width <= 0 || height <= 0) return false;
  if (width > LargestSide || height > LargestSide) return false;
  // The side limit alone is not enough: 16384 by 16384 pixels would need 1 GB.
  return width * height * BytesPerPixel <= LargestBytes;
}

std::optional<DiagramPictureSize> PictureSizeOf(const TRect& extent, bool animationRunning) {
  const long long width =
      std::max<long long>(static_cast<long long>(extent.Right) - extent.Left, 0);
  const long long height =
      std::max<long long>(static_cast<long long>(extent.Bottom) - extent.Top, 0);
  for (const Extended scale : {animationRunning ? Extended{1} : PictureScale, Extended{1}}) {
    // Scale 3 gives 3.3, rounded to 3, and scale 1 gives 1. An extent 6000 wide would need 18000
    // pixels at scale 3, so it falls back to 6000. An empty extent fails at both scales.
    const auto factor = static_cast<long long>(std::nearbyint(scale * SizeFactor));
    if (BitmapObtainable(factor * width, factor * height))
      return DiagramPictureSize{scale, static_cast<int>(factor * width),
                                static_cast<int>(factor * height)};
  }
  return std::nullopt;
}

}  // namespace zol
