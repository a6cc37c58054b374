// The document windows as the core and the layers above it see them.  Each
// window kind that the program calls has one interface here; its methods do
// nothing by default, so the interface itself is the stand-in of a closed
// window (headless runs and tests need no window at all).  A window's model
// derives from its interface and puts itself in its slot while it is open;
// see windows/README.md.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zol {

struct BlockRec;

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
};

// An empty slot (nullptr) means that the window does not exist.
extern std::array<WindowModel*, WindowSlotCount + 1> WindowTable;

// The Equations editor's lines as the compiler rewrites them.
class EquationsEditorLines {
 public:
  virtual ~EquationsEditorLines() = default;
  virtual int LineFromChar(int position) = 0;  // 0-based line holding a text position
  virtual int LineStart(int line) = 0;         // text position of the line's first character
  virtual std::string Line(int line) = 0;
  virtual void SetLine(int line, const std::string& text) = 0;
  // Colours the text from start to end: a comment of the given type (0 or
  // 1), a directive (8) or inactive conditional text (9).
  virtual void SetComment(int /*start*/, int /*end*/, int /*style*/) {}
};

class EquationsWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = EquationsWindowSlot;
  // Selects the text of an error (editor positions, 1-based line).
  virtual void ShowErrorPlace(std::int32_t /*selBeg*/, std::int32_t /*selEnd*/,
                              std::int32_t /*lineNo*/) {}
  // The editor, or null when there is none to rewrite.
  virtual EquationsEditorLines* Editor() { return nullptr; }
};

class SolutionWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = SolutionWindowSlot;
};

class ResidualsWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = ResidualsWindowSlot;
  virtual void Show() {}
};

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
};

class WarningsWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = WarningsWindowSlot;
  // A line for the window.  With no window the line goes to standard error,
  // which is where runs without a display show warnings.
  virtual void AddWarning(const std::string& text);
  // Empties the list before a compile adds new lines.
  virtual void Clear() {}
};

class ParametricTableWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = ParametricTableSlot;
  virtual std::string TableName() { return {}; }
  // The text of the cell of the current run for a variable, empty when the
  // variable is no column or the cell is empty.
  virtual std::string RunCell(std::int32_t /*varNo*/) { return {}; }
};

class PlotWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = PlotWindowSlot;
};

class DiagramWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = DiagramWindowSlot;
  // Hide() hides the child diagram windows too.
  virtual bool IsVisible() { return false; }
  // The number of input items while the window is shown and its inputs take
  // part; the same count whenever it is shown, whatever its inputs' state
  // (the French Check summary counts these).
  virtual std::int32_t ShownInputItems() { return 0; }
  virtual std::int32_t VisibleInputItems() { return 0; }
};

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
