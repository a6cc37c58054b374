#include "core/qt/palette_colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace zol {

QColor ColorNoToColor(int colorNo) {
  const RgbColor rgb = ColorNoToRGB(colorNo);
  return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

namespace {

constexpr TColor SystemColorFlag = 0xFF000000;

// The system colour numbers and the palette roles that stand for them.
QPalette::ColorRole SystemColorRole(int n) {
  switch (n) {
    case 5:  // window background
      return QPalette::Base;
    case 6:   // window frame
    case 16:  // button shadow
      return QPalette::Dark;
    case 7:  // menu text
    case 8:  // window text
      return QPalette::Text;
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 18: return QPalette::ButtonText;
    case 20:  // button highlight
      return QPalette::Light;
    case 15:  // button face
      return QPalette::Button;
    default: return QPalette::Window;
  }
}

}  // namespace

QColor TColorToColor(TColor color) {
  if ((color & SystemColorFlag) == SystemColorFlag) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QColor(240, 240, 240);
    return QGuiApplication::palette().color(SystemColorRole(static_cast<int>(color & 0xFF)));
  }
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

TColor ColorToTColor(const QColor& color) {
  return static_cast<TColor>(color.red()) | (static_cast<TColor>(color.green()) << 8) |
         (static_cast<TColor>(color.blue()) << 16);
}

}  // namespace zol
