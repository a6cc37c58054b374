// What the Diagram window asks of the main window: the refresh of its
// values, the Solve command, showing and hiding the windows that a
// calculation asks for, and emptying the Equations editor's undo buffer.
// The windowed program registers its main window; without one (no display,
// or model tests) each does nothing.
#pragma once

#include "core/handler_slot.h"

namespace zol {

class DiagramShell {
 public:
  virtual ~DiagramShell() = default;
  // Compiles with the diagram's inputs and solves the single-unknown
  // equations, so that the output items show current values.
  virtual void DoDiagramUpdate() {}
  // The Calculate menu's commands that a Calculate button runs.
  virtual void Solve() {}
  virtual void SolveTable() {}
  virtual void MinMax() {}
  virtual void MinMaxTable() {}
  virtual void UncertaintyPropagation() {}
  virtual void UncertaintyPropagationTable() {}
  // The document window in front (its slot, -1 none), and bringing one to
  // the front again.
  virtual int FrontSlot() { return -1; }
  virtual void BringToFront(int /*slot*/) {}
  // After a calculation: shows the windows marked to be shown, then closes
  // those marked to be hidden.
  virtual void CheckShowWindow() {}
  virtual void CheckHideWindow() {}
  virtual void RestartEquationsUndo() {}
};

HandlerSlot<DiagramShell>& DiagramShells();

}  // namespace zol
