// The Residuals window: created hidden, empty until the window itself comes.
#pragma once

#include "core/qt/window_bases.h"

namespace zol {

class TResidualForm : public ModelForm<ResidualsWindow> {
 public:
  explicit TResidualForm(QWidget* parent = nullptr)
      : ModelForm(ResidualsWindowSlot + 1, QStringLiteral("Residuals"), parent) {}
};

}  // namespace zol
