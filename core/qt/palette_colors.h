// The palette's colour numbers as Qt colours.
#pragma once

#include <QColor>

namespace zol {

// The palette colour of a number 1..16; any other number is black.
QColor ColorNoToColor(int colorNo);

}  // namespace zol
