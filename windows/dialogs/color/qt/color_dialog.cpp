#include "windows/dialogs/color/qt/color_dialog.h"

#include <QColorDialog>

namespace zol {

namespace {

QColor ToQColor(std::uint32_t value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::uint32_t FromQColor(const QColor& color) {
  return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
         (static_cast<std::uint32_t>(color.blue()) << 16);
}

}  // namespace

std::optional<std::uint32_t> QtColorChooser::ChooseColor(std::uint32_t color) {
  const auto custom = CustomColorValues();
  for (int i = 0; i < CustomColorCount; ++i) QColorDialog::setCustomColor(i, ToQColor(custom[i]));
  QColorDialog dialog(ToQColor(color), parent_);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  std::array<std::uint32_t, CustomColorCount> kept{};
  for (int i = 0; i < CustomColorCount; ++i) kept[i] = FromQColor(QColorDialog::customColor(i));
  TakeCustomColors(kept);
  if (!chosen) return std::nullopt;
  return FromQColor(dialog.selectedColor());
}

}  // namespace zol
