// The colour dialog that the windows share: a QColorDialog that starts with
// the colour asked for and the user's custom colours.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "windows/dialogs/color/color_choice.h"

namespace zol {

// A colour value as the windows draw it: 0xFF in the high byte names a
// system colour by its low byte (0x0F the button face), otherwise the value
// is 0x00BBGGRR.
QColor ColorValueToQColor(std::uint32_t value, const QPalette& palette);
std::uint32_t QColorToColorValue(const QColor& color);

class QtColorChooser : public ColorChooser {
 public:
  explicit QtColorChooser(QWidget* parent) : parent_(parent) {}
  std::optional<std::uint32_t> ChooseColor(std::uint32_t color) override;

 private:
  QWidget* parent_;
};

}  // namespace zol
