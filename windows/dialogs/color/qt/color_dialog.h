// The colour dialog that the windows share: a QColorDialog that starts with
// the colour asked for and the user's custom colours.
#pragma once

#include <QWidget>

#include "windows/dialogs/color/color_choice.h"

namespace zol {

class QtColorChooser : public ColorChooser {
 public:
  explicit QtColorChooser(QWidget* parent) : parent_(parent) {}
  std::optional<std::uint32_t> ChooseColor(std::uint32_t color) override;

 private:
  QWidget* parent_;
};

}  // namespace zol
