// Turning a bitmap by an angle, for pictures and shapes drawn turned: each
// pixel of the result takes the nearest source pixel, and pixels that no
// source pixel covers stay white.
#pragma once

#include "core/rgb_bitmap.h"

namespace zol {

// The bitmap turned by angle degrees, counter-clockwise on the screen, in a
// new bitmap just large enough to hold it.
RgbBitmap RotateBitmap(const RgbBitmap& source, double angle);

}  // namespace zol
