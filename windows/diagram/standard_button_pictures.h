// The program's own button pictures, drawn with the canvas's figures so
// that the screen and the printed page show the same picture at any size.
#pragma once

#include "core/types.h"
#include "diagram/button_glyph.h"

namespace zol {

class PlotCanvas;

// The side of a built-in picture on the screen, in pixels.
inline constexpr int StandardPictureSide = 16;

// The picture drawn to fill r; the pen and brush are left changed.
void DrawStandardPicture(PlotCanvas& canvas, StandardPicture picture, const TRect& r);

}  // namespace zol
