// The Warnings window: the list of warnings is the core's (core/warning_list.h);
// the window shows it.
#pragma once

#include <string>

#include "core/windows/window_slots.h"

namespace zol {

class WarningsWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = WarningsWindowSlot;
  // A warning for the window's list (core/warning_list.h), which is kept
  // whether or not the window is shown.
  virtual void AddWarning(const std::string& text);
  // Empties the list before a compile adds new lines.
  virtual void Clear();
};

}  // namespace zol
