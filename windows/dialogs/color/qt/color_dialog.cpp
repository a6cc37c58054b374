#include "windows/dialogs/color/qt/color_dialog.h"

#include <QColorDialog>

namespace zol {

QColor ColorValueToQColor(std::uint32_t value, const QPalette& palette) {
  if ((value >> 24) == 0xFF) return palette.color(QPalette::Button);
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::uint32_t QColorToColorValue(const QColor& color) {
  return static_cast<std::uint32_t>(color.red()) |
         (static_cast<std::uint32_t>(color.green()) << 8) |
         (static_cast<std::uint32_t>(color.blue()) << 16);
}

std::optional<std::uint32_t> QtColorChooser::ChooseColor(std::uint32_t color) {
  const auto custom = CustomColorValues();
  for (int i = 0; i < CustomColorCount; ++i)
    QColorDialog::setCustomColor(i, ColorValueToQColor(custom[i], QPalette()));
  QColorDialog dialog(ColorValueToQColor(color, QPalette()), parent_);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  std::array<std::uint32_t, CustomColorCount> kept{};
  for (int i = 0; i < CustomColorCount; ++i)
    kept[i] = QColorToColorValue(QColorDialog::customColor(i));
  TakeCustomColors(kept);
  if (!chosen) return std::nullopt;
  return QColorToColorValue(dialog.selectedColor());
}

}  // namespace zol
