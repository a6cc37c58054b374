// The Residuals window as the layers below its view call it.
#pragma once

#include "core/windows/window_slots.h"

namespace zol {

struct EquationRec;

class ResidualsWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = ResidualsWindowSlot;
  virtual void Show() {}
  // Selects the equation's row.
  virtual void FindEqn(const EquationRec* /*eqn*/) {}
  // Prints the listing on the print job's page.
  virtual void Print() {}
};

}  // namespace zol
