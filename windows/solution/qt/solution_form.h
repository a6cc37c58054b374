// The Solution window: created hidden, empty until the Solution's drawing
// comes.
#pragma once

#include "core/qt/window_bases.h"

namespace zol {

class TSolutionForm : public ModelForm<SolutionWindow> {
 public:
  explicit TSolutionForm(QWidget* parent = nullptr);
  // The window has something to show: a variable of the main block whose
  // highlight digit is not 0.
  static bool VarinSolution();
};

}  // namespace zol
