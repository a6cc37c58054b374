// The Formatted Equations window as the layers below its view call it.
#pragma once

#include "core/windows/window_slots.h"

namespace zol {

class FormattedEquationsWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = FormattedEquationsSlot;
  // Prints the formatted equations on the print job's page.
  virtual void Print() {}
  // Draws the equations anew (the display settings changed).
  virtual void Repaint() {}
  // Shows the window in front; its next paint scrolls to the equation at
  // the Equations editor's caret.
  virtual void ShowAtCaret() {}
};

}  // namespace zol
