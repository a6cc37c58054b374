// The size of a diagram's picture: three times the window's extent (once
// while an animation runs), or once when that bitmap cannot be had.
#pragma once

#include <optional>

#include "core/types.h"

namespace zol {

struct DiagramPictureSize {
  Extended Scale = 1;
  int Width = 0;
  int Height = 0;
};

// A bitmap can be had when no side exceeds 16,384 pixels and it needs at
// most 256 MB.
bool BitmapObtainable(long long width, long long height);

// The picture of an extent at DrawScale 3 (1 while animationRunning), the
// bitmap (scale × 1.1) rounded times the extent; at scale 1 when that
// bitmap cannot be had; nothing when neither can.
std::optional<DiagramPictureSize> PictureSizeOf(const TRect& extent, bool animationRunning);

}  // namespace zol
