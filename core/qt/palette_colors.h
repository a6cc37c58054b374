// The palette's colour numbers and stored colour values as Qt colours.
#pragma once

#include <QColor>

#include "core/palette.h"

namespace zol {

// The palette colour of a number 1..16; any other number is black.
QColor ColorNoToColor(int colorNo);

// A stored colour value: a system colour 0xFF0000nn is that colour of the
// application's palette ($FF00000F, the button face, its button colour), and
// (240, 240, 240) without an application; any other value is its red, green
// and blue bytes.
QColor TColorToColor(TColor color);
// A Qt colour as a stored value, 0x00BBGGRR.
TColor ColorToTColor(const QColor& color);

// A colour of red, green and blue bytes as a Qt colour.
inline QColor ToQColor(RgbColor color) { return QColor(color.Red, color.Green, color.Blue); }

}  // namespace zol
