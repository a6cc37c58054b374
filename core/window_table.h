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
#include <vector>

#include "core/table_columns.h"
#include "core/types.h"

namespace zol {

struct BlockRec;
struct EquationRec;
struct HighlightRun;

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
  // Characters start to stop black and regular (the whole text when stop is
  // negative).
  virtual void SetNormalFont(int /*start*/, int /*stop*/) {}
};

class EquationsWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = EquationsWindowSlot;
  // Shows the window in front (unless it is the front window already),
  // gives the editor the focus and selects the text of an error there
  // (editor positions, 1-based line), scrolled to the top.
  virtual void ShowErrorPlace(std::int32_t /*selBeg*/, std::int32_t /*selEnd*/,
                              std::int32_t /*lineNo*/) {}
  // Scrolls the editor to the text and selects it, leaving the focus where
  // it is (the Warnings window follows the mouse with it).
  virtual void SelectEquation(std::int32_t /*selBeg*/, std::int32_t /*selEnd*/,
                              std::int32_t /*lineNo*/) {}
  // The editor shows its selection also while it has no focus.
  virtual void KeepSelectionShown() {}
  // The editor, or null when there is none to rewrite.
  virtual EquationsEditorLines* Editor() { return nullptr; }
  // Applies the font settings again (after the tab positions changed).
  virtual void ApplyFontSettings() {}
  // An edit or a change of the model: the results shown no longer hold.
  virtual void HideSolution() {}
  // Shows the lock of the text as EquationsReadOnly now has it.
  virtual void MakeReadOnly() {}

  // What opening and saving a document ask of the window.  A closed window
  // (the stand-in) keeps the text and its highlights in EquationsText and
  // EquationsHighlights, the lock in EquationsReadOnly and EquationsPassword,
  // and its caret at the end of the text (core/equations_window.cpp).
  //
  // The text (CR LF, code page 1252) with its highlights.
  virtual void GetContent(std::string& text, std::vector<HighlightRun>& highlights);
  // Replaces the text and its highlights (no edit of the user: the undo
  // history starts anew); EquationsText follows.
  virtual void SetContent(const std::string& text, const std::vector<HighlightRun>& highlights);
  // Inserts plain text at the caret, replacing a selection; the caret ends
  // after it.
  virtual void InsertAtCaret(const std::string& text);
  virtual bool ReadOnly();
  virtual std::string Password();
  // Locks (or unlocks) the text under the password and shows it.
  virtual void SetLock(bool readOnly, const std::string& password);
  // Byte position of the caret in the text, and the first line shown
  // (from 0).
  virtual std::int32_t Caret();
  virtual void SetCaret(std::int32_t /*position*/) {}
  virtual std::int32_t FirstVisibleLine() { return 0; }
  virtual void SetFirstVisibleLine(std::int32_t /*line*/) {}
  // Drawing stops while the text is loaded and goes on when released
  // (calls nest).
  virtual void FreezeDrawing() {}
  virtual void ReleaseDrawing() {}
  // Shows the window without the focus (ShowFocus gives it).
  virtual void Show() {}
};

// A tab of the Solution window as reports read it.
struct SolutionTabChoice {
  // 0 the main program, 991 Key Variables, 999 Uncertainty Results, k block
  // k of BlockList, -j user routine j.
  std::int32_t Number = 0;
  std::string Caption;
  bool PrintSelected = false;
};

class SolutionWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = SolutionWindowSlot;
  // The tab strip in tab order with each tab's print flag; empty while the
  // strip is hidden.
  virtual std::vector<SolutionTabChoice> ReportTabs() { return {}; }
  // Selects tab index (0-based, in the order of ReportTabs) and shows what
  // it holds.
  virtual void SelectTab(std::int32_t /*index*/) {}
};

class ResidualsWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = ResidualsWindowSlot;
  virtual void Show() {}
  // Selects the equation's row.
  virtual void FindEqn(const EquationRec* /*eqn*/) {}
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
  // Opens the window on the unit checks of the model (Check Units).
  virtual void ShowUnitChecks() {}
};

class WarningsWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = WarningsWindowSlot;
  // A warning for the window's list (core/warning_list.h), which is kept
  // whether or not the window is shown.
  virtual void AddWarning(const std::string& text);
  // Empties the list before a compile adds new lines.
  virtual void Clear();
};

class ParametricTableWindow : public WindowModel, public TableTabs {
 public:
  static constexpr WindowSlot Slot = ParametricTableSlot;
  virtual std::string TableName() { return {}; }
  // The text of the cell of the current run for a variable, empty when the
  // variable is no column or the cell is empty.
  virtual std::string RunCell(std::int32_t /*varNo*/) { return {}; }
  // Adds or removes the sum row below the data (the FormatInfo.ShowSum
  // setting has changed).
  virtual void ShowSumRow(bool /*on*/) {}
  // The selected tab (-1 none) and selecting one again.
  virtual std::int32_t TabIndex() { return -1; }
  virtual void SelectTab(std::int32_t /*index*/) {}
  // The column of the first table that belongs to variable varNo; 0 when
  // none does.
  virtual std::int32_t VariableColumn(std::int32_t /*varNo*/) { return 0; }
  // The user entered the value of the cell in that column and row (run).
  virtual bool CellEntered(std::int32_t /*column*/, std::int32_t /*row*/) { return false; }
  // The value of that cell; UnsetValue when it is empty.
  virtual Extended CellValue(std::int32_t /*column*/, std::int32_t /*row*/) { return UnsetValue; }
};

// The Arrays table: one tab per block or routine whose arrays it shows.
class ArraysTableWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = ArraysTableSlot;
  // The 1-based position of the tab of the block or routine of that name; 0
  // when it has none.
  virtual std::int32_t ArrayTablePosition(const std::string& /*name*/) { return 0; }
  virtual void DeleteArraysTable(std::int32_t /*position*/) {}
};

// The Lookup table window: one tab per lookup table, numbered from 1.
class LookupTableWindow : public WindowModel, public TableTabs {
 public:
  static constexpr WindowSlot Slot = LookupTableSlot;
  // The selected tab (-1 none) and selecting one again.
  virtual std::int32_t TabIndex() { return -1; }
  virtual void SelectTab(std::int32_t /*index*/) {}
  // The file table n was read from (empty when none) and its modification
  // date-time at that moment.
  virtual std::string TableFileName(std::int32_t /*n*/) { return {}; }
  virtual double TableFileTime(std::int32_t /*n*/) { return 0; }
  // Deletes table n; the window closes itself when none remains.
  virtual void DeleteLookupTable(std::int32_t /*n*/) {}
  // Reads a lookup file (with a format file for text files, empty: none)
  // into a new table and shows it; answers the name of the table shown.
  // Errors go to ErrorState.
  virtual std::string OpenLookupFile(const std::string& /*fileName*/,
                                     const std::string& /*formatFile*/) {
    return {};
  }
  // Gives the table just loaded another name, on its tab too.
  virtual void RenameOpenedLookupTable(const std::string& /*newName*/) {}
};

class PlotWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = PlotWindowSlot;
  virtual bool IsVisible() { return false; }
  // Moves the markers of the animated curves to that row.
  virtual void UpdateAnimate(std::int32_t /*row*/) {}
  // The plot tabs: their number, the caption of tab n (1-based) and the
  // plot that plot commands address by default (0 when there is none).
  virtual std::int32_t PlotCount() { return 0; }
  virtual std::string PlotCaption(std::int32_t /*n*/) { return {}; }
  virtual std::int32_t CurrentPlotNumber() { return 0; }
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
  // The set-up reads the window's input items (they may hold directives),
  // or the window refreshes them.
  virtual bool CompilingInputs() { return false; }
  virtual bool UpdatingInputs() { return false; }
  // In the first input item whose selected drop-down entry holds the
  // directive text, puts the file name in place of the " ?".
  virtual void ReplaceQueryInDiagramItems(const std::string& /*directive*/,
                                          const std::string& /*fileName*/) {}
  // The animation controls: the speed setting (1..12), the run box, the step
  // button, and the repaint of the main and child diagram windows.
  virtual std::int32_t AnimationSpeed() { return 8; }
  virtual void SetAnimationSpeed(std::int32_t /*speed*/) {}
  virtual void SetRunText(const std::string& /*text*/) {}
  virtual bool StepButtonDown() { return false; }
  virtual void AnimateInvalidate() {}
};

// The open window of a kind, or the kind's stand-in that does nothing.
template <class Kind>
Kind& WindowOf() {
  static Kind none;
  auto* open = static_cast<Kind*>(WindowTable[Kind::Slot]);
  return open ? *open : none;
}

// The Debug window exists only while it shows something: a program with
// windows sets DebugWindowMaker, which makes one (and puts it in its slot)
// when the slot is empty.
extern DebugWindow* (*DebugWindowMaker)();
DebugWindow& OpenDebugWindow();
// Closes the Debug window when it exists: what it lists belongs to the
// set-up that opened it.
void ReleaseDebugWindow();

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
