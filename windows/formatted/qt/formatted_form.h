// The Formatted Equations window: created hidden, empty until the window itself comes.
#pragma once

#include "core/qt/window_bases.h"

namespace zol {

class TFormattedForm : public TGForm {
 public:
  explicit TFormattedForm(QWidget* parent = nullptr)
      : TGForm(FormattedEquationsSlot + 1, QStringLiteral("Formatted Equations"), parent) {
    SetModel(model_);
  }

 private:
  FormModel<WindowModel> model_{*this};
};

}  // namespace zol
