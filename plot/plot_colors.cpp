/*
 * Packs red, green and blue into one integer with red in the lowest byte, and turns colours black
 * or grey while black-and-white drawing applies.
 */
#include "plot/plot_colors.h"

#include "core/drawing_state.h"
#include "core/settings.h"
#include "plot/plot_drawing_state.h"

namespace zol {

// Masking keeps each channel in its own byte: {255, 128, 0} gives 0x0080FF, and a Red of 256 wraps
// to 0.
TColor RgbToTColor(RgbColor rgb) {
  return static_cast<TColor>(rgb.Red & 0xFF) | static_cast<TColor>(rgb.Green & 0xFF) << 8 |
         static_cast<TColor>(rgb.Blue & 0xFF) << 16;
}

RgbColor TColorToRgb(TColor color) {
  return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
          static_cast<int>((color >> 16) & 0xFF)};
}

TColor ColorNoToTColor(int colorNo) { return RgbToTColor(ColorNoToRGB(colorNo)); }

bool BlackAndWhiteDrawing() {
  return (CopyingPicture && !FormatInfo.CopyPlotInColor) || (Printing && !FormatInfo.PrintColor);
}

int DrawnColorNo(int colorNo) { return BlackAndWhiteDrawing() ? 0 : colorNo; }

TColor DrawnObjectColor(TColor color) {
  return BlackAndWhiteDrawing() ? RgbToTColor(ColorToGray(TColorToRgb(color))) : color;
}

}  // namespace zol
