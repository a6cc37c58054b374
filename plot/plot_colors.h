// The colours of plot drawing: palette numbers and colour values as the
// canvas takes them, and the black-and-white rule of copies and printouts.
#pragma once

#include "core/palette.h"
#include "plot/plot_records.h"

namespace zol {

inline constexpr TColor BlackTColor = 0x000000;
inline constexpr TColor WhiteTColor = 0xFFFFFF;

TColor RgbToTColor(RgbColor rgb);
RgbColor TColorToRgb(TColor color);
// The palette colour of a number 1..16; any other number is black.
TColor ColorNoToTColor(int colorNo);

// A picture copied without FormatInfo.CopyPlotInColor, or a printout without
// FormatInfo.PrintColor: text, symbols and curves are black and graphic
// objects grey.
bool BlackAndWhiteDrawing();
// The colour number in the current drawing: 0 (black) under the rule.
int DrawnColorNo(int colorNo);
// An object's colour in the current drawing: its grey under the rule.
TColor DrawnObjectColor(TColor color);

}  // namespace zol
