// The first Plot window: created hidden, empty until the window itself comes.
#pragma once

#include "core/qt/window_bases.h"

namespace zol {

class TPlotForm : public TGForm {
 public:
  explicit TPlotForm(QWidget* parent = nullptr)
      : TGForm(PlotWindowSlot + 1, QStringLiteral("Plot Window 1"), parent) {
    SetModel(model_);
  }

 private:
  FormModel<PlotWindow> model_{*this};
};

}  // namespace zol
