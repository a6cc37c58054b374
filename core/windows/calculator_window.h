// The Calculator window as the menus reach it: while it exists and is
// active (CalculatorActive), every Edit command goes to its editor instead
// of the window in front.
#pragma once

#include "core/windows/window_slots.h"

namespace zol {

class CalculatorWindow : public WindowModel {
 public:
  virtual bool Exists() { return false; }
};

// The Calculator window, or the stand-in (which does not exist).
CalculatorWindow& Calculator();
// The window registers itself when it is made (nullptr when it goes).
void SetCalculatorWindow(CalculatorWindow* window);

}  // namespace zol
