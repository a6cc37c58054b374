// The first Plot window: created hidden, empty until the window itself comes.
#pragma once

#include "core/qt/window_bases.h"
#include "core/windows/plot_window.h"

namespace zol {

class TPlotForm : public ModelForm<PlotWindow> {
 public:
  explicit TPlotForm(QWidget* parent = nullptr)
      : ModelForm(PlotWindowSlot + 1, QStringLiteral("Plot Window 1"), parent) {}
};

}  // namespace zol
