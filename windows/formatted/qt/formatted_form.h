// The Formatted Equations window: created hidden, empty until the window itself comes.
#pragma once

#include "core/qt/window_bases.h"
#include "core/windows/formatted_equations_window.h"

namespace zol {

class TFormattedForm : public ModelForm<FormattedEquationsWindow> {
 public:
  explicit TFormattedForm(QWidget* parent = nullptr)
      : ModelForm(FormattedEquationsSlot + 1, QStringLiteral("Formatted Equations"), parent) {}
};

}  // namespace zol
