/*
 * Runs Qt's colour dialog, loading the custom colours into QColorDialog's shared set beforehand
 * and reading them back afterwards.
 */
#include "windows/dialogs/color/qt/color_dialog.h"

#include <QColorDialog>

#include "core/qt/palette_colors.h"

namespace zol {

std::optional<std::uint32_t> QtColorChooser::ChooseColor(std::uint32_t color) {
  const auto custom = CustomColorValues();
  for (int i = 0; i < CustomColorCount; ++i)
    QColorDialog::setCustomColor(i, TColorToColor(custom[i]));
  QColorDialog dialog(TColorToColor(color), parent_);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  // The custom colours are taken back before the result is looked at, so edits to them survive a
  // cancelled choice.
  std::array<std::uint32_t, CustomColorCount> kept{};
  for (int i = 0; i < CustomColorCount; ++i) kept[i] = ColorToTColor(QColorDialog::customColor(i));
  TakeCustomColors(kept);
  if (!chosen) return std::nullopt;
  return ColorToTColor(dialog.selectedColor());
}

}  // namespace zol
