// The Residuals window: created hidden, empty until the window itself comes.
#pragma once

#include "core/qt/window_bases.h"

namespace zol {

class TResidualForm : public TGForm {
 public:
  explicit TResidualForm(QWidget* parent = nullptr)
      : TGForm(ResidualsWindowSlot + 1, QStringLiteral("Residuals"), parent) {
    SetModel(model_);
  }

 private:
  FormModel<ResidualsWindow> model_{*this};
};

}  // namespace zol
