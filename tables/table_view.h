// How a table window reaches its screen view: the view maker that the
// windowed program registers makes a view for each table window and removes
// it with the window; without one (headless runs, macros, tests) the table
// windows live alone and these calls do nothing.
#pragma once

#include <cstdint>

#include "core/handler_slot.h"
#include "core/windows/window_edit.h"

namespace zol {

class TableForm;

// The screen side of one table window.
class TableScreen {
 public:
  virtual ~TableScreen() = default;
  // The shown table, its size or its selection changed: draw it anew.
  virtual void Repaint() {}
  // Draws the shown table at once, where Repaint may wait for the next
  // paint: the columns measure their texts as they draw (MaxColWidth).
  virtual void DrawNow() {}
  // The table font of the preferences changed: measure again and redraw.
  virtual void FontChanged() {}
  // The shown table's stored window size (WindowWidth, WindowHeight) applies.
  virtual void TakeTableSize() {}
  // The stored place and size (WindowLeft, WindowTop, WindowWidth,
  // WindowHeight) apply (a retrieved table).
  virtual void TakeWindowPlace() {}
  virtual void Hide() {}
  virtual void ShowFocus() {}
  virtual void BringToFront() {}
  // The window is shown (hidden, a window keeps its tables).
  virtual bool Visible() { return false; }
  // Scrolls so that the cell is visible.
  virtual void ShowCell(std::int32_t /*row*/, std::int32_t /*col*/) {}
  // The Edit menu's questions and commands for the window in front.
  virtual EditFacts EditState() { return {}; }
  virtual void Edit(EditCommand /*command*/) {}
};

class TableViewMaker {
 public:
  virtual ~TableViewMaker() = default;
  // A view for a new window; null: the window has none.
  virtual TableScreen* MakeView(TableForm& /*table*/) { return nullptr; }
  // The window is about to be freed: its view goes (later, when it is
  // handling an event of its own).
  virtual void RemoveView(TableForm& /*table*/, TableScreen* /*view*/) {}
};

HandlerSlot<TableViewMaker>& TableViewMakers();

}  // namespace zol
