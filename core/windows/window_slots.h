// The slots of the document windows and the template that finds the window of
// a kind.  Each window kind that the program calls has one interface, in its
// own header beside this one; its methods do nothing by default, so the
// interface itself is the stand-in of a closed window (headless runs and tests
// need no window at all).  A window's model derives from its interface and
// puts itself in its slot while it is open; see windows/README.md.
#pragma once

#include <array>
#include <string>

#include "core/windows/window_edit.h"

namespace zol {

inline constexpr int WindowSlotCount = 12;

// Slot n holds window number n + 1.
enum WindowSlot : int {
  EquationsWindowSlot = 0,
  SolutionWindowSlot = 1,
  ResidualsWindowSlot = 2,
  ParametricTableSlot = 3,
  FormattedEquationsSlot = 4,
  LookupTableSlot = 5,
  DiagramWindowSlot = 6,
  ArraysTableSlot = 7,
  PlotWindowSlot = 8,
  IntegralTableSlot = 9,
  DebugWindowSlot = 10,
  ReportWindowSlot = 11,
  // The Warnings window has no number; it keeps the slot after the others.
  WarningsWindowSlot = WindowSlotCount,
};

// Base of every window's model: the data and logic of a window, without Qt.
class WindowModel {
 public:
  virtual ~WindowModel() = default;
  // Hides the window; it stays open and keeps its slot.
  virtual void Hide() {}
  // Shows the window in front with the focus.
  virtual void ShowFocus() {}
  // Brings a shown window to the front and repaints it, without the focus.
  virtual void BringToFront() {}
  // Drops what the window shows of the model being closed (New, Open,
  // Exit): an editor empties, a table or plot is freed, a result window
  // scrolls to the top and hides.
  virtual void ClearForNewModel() {}

  // The Edit and Search menus (core/windows/window_edit.h): what the window
  // says of itself, and the commands it takes.
  virtual EditFacts EditState() { return {}; }
  virtual void Edit(EditCommand /*command*/) {}
  // The search target of the Find and Replace dialogs and of Next.  The
  // selection's text (the dialogs' first find text); the caret one
  // character past the selection's start (a match is not found twice); the
  // caret at the start of the text; the next match from the caret, selected
  // (false, with the window's sound, when there is none); the selection
  // replaced when it equals findText (case ignored) and the next match
  // selected, or every match from the caret on.
  virtual std::string SelectedText() { return {}; }
  virtual void CaretOneOn() {}
  virtual void CaretToTop() {}
  virtual bool Find(const std::string& /*text*/, SearchOptions /*options*/) { return false; }
  virtual void Replace(const std::string& /*findText*/, const std::string& /*replaceText*/,
                       SearchOptions /*options*/, bool /*all*/) {}
  // A bookmark item: the start of that line (from 1) at the top.
  virtual void GoToBookmark(std::int32_t /*line*/) {}
};

// An empty slot (nullptr) means that the window does not exist.
extern std::array<WindowModel*, WindowSlotCount + 1> WindowTable;

// The open window of a kind, or the kind's stand-in that does nothing.
template <class Kind>
Kind& WindowOf() {
  static Kind none;
  auto* open = static_cast<Kind*>(WindowTable[Kind::Slot]);
  return open ? *open : none;
}

template <class Kind>
bool WindowOpen() {
  return WindowTable[Kind::Slot] != nullptr;
}

// A window puts itself in its slot when it opens and takes itself out
// (nullptr) when it closes.
template <class Kind>
void SetWindow(Kind* window) {
  WindowTable[Kind::Slot] = window;
}

}  // namespace zol
