#include "core/qt/palette_colors.h"

#include "core/palette.h"

namespace zol {

QColor ColorNoToColor(int colorNo) {
  const RgbColor rgb = ColorNoToRGB(colorNo);
  return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

}  // namespace zol
