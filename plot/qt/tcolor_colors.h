// Colour values of plot records (0x00BBGGRR) as Qt colours.
#pragma once

#include <QColor>

#include "plot/plot_records.h"

namespace zol {

// A system colour 0xFF0000nn is that colour of the application's palette
// ($FF00000F, the button face, its button colour), and (240, 240, 240)
// without an application; any other value is its red, green and blue bytes.
QColor TColorToColor(TColor color);

}  // namespace zol
