// A combo box whose opening is a model event: the plot dialogs' symbol
// lists choose a starting entry when they open.
#pragma once

#include <QComboBox>
#include <functional>

namespace zol {

class OpeningComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> Opening;
  void showPopup() override {
    if (Opening) Opening();
    QComboBox::showPopup();
  }
};

}  // namespace zol
