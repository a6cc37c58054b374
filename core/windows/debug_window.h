// The Debug window as the layers below its view call it.
#pragma once

#include <string>

#include "core/windows/window_slots.h"

namespace zol {

struct BlockRec;

class DebugWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = DebugWindowSlot;
  // Opens the window on a block whose equations and variables do not balance.
  virtual void ShowBlock(BlockRec* /*block*/) {}
  // Opens the window on a block's constrained equations.
  virtual void ShowConstrainedEquations(BlockRec& /*block*/) {}
  // Opens the window in its traceback mode on the main block (the "Error"
  // dialog's Traceback button).
  virtual void ShowTraceback() {}
  // Opens the window on the unit checks of the model (Check Units).
  virtual void ShowUnitChecks() {}
  // The window's caption, which the Windows menu's item takes.
  virtual std::string Caption() { return "Debug Window"; }
};

// What makes the Debug window: it exists only while it shows something, so a
// program with windows registers a maker, which makes one (and puts it in its
// slot) when the slot is empty.  Without a maker the stand-in answers.
class DebugWindowMaker {
 public:
  virtual ~DebugWindowMaker() = default;
  virtual void MakeDebugWindow() {}
};
void SetDebugWindowMaker(DebugWindowMaker* maker);

DebugWindow& OpenDebugWindow();
// Closes the Debug window when it exists: what it lists belongs to the
// set-up that opened it.
void ReleaseDebugWindow();

}  // namespace zol
