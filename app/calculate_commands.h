// The Calculate menu's commands without their windows: what each does to the
// model and the program's state.  The main window (app/qt/) arranges its
// windows around them.  During a calculation, or while a diagram animation
// runs, every command but Solve is only a stop request (ErrorState 58).
#pragma once

#include <string>

#include "core/windows/window_slots.h"

namespace zol {

// The main window's document windows by slot, as the commands arrange them
// around a calculation; a slot without a window is left alone.
class CalculateWindows {
 public:
  virtual ~CalculateWindows() = default;
  // The slot of the window in front, the Equations window's when no
  // document window is; -1 for a window without slot.
  virtual int FrontSlot() = 0;
  virtual bool Visible(WindowSlot slot) = 0;
  virtual void Show(WindowSlot slot) = 0;
  virtual void Hide(WindowSlot slot) = 0;
  // Shown as the active window on top of the others, with the input.
  virtual void ShowInFront(WindowSlot slot) = 0;
  // The Residuals window closes: it lists the new solve when it opens.
  virtual void CloseResiduals() = 0;
  virtual void SetSolutionCaption(const std::string& caption) = 0;
  // Every line of the Equations window back to the font's own spacing.
  virtual void ResetEquationsLineSpacing() = 0;
};

// A calculation or an animation runs: the command asks it to stop instead.
bool CalculateStopRequested();

// Solve's state before the model is solved: no uncertainty results, the
// Diagram's inputs read, the Debug window released.  False (ErrorState 58)
// when a calculation runs already.
bool StartSolve();

// Check/Format in three steps around the main window's own: the state
// before the check (the animation stopped, no uncertainty results, the
// Diagram's inputs read, the Debug window released, the Solution hidden),
// the compiled model cleared in check-only mode, and the check itself.
void StartCheckFormat();
void ClearForCheckFormat();
void FinishCheckFormat();

// Solve Table needs the Parametric table: false after its alert when there
// is none, and false on a stop request.
bool SolveTableAllowed();

// Solve Table before its dialog: the table's undo copy and uncertainty
// data freed, the Debug and Formatted Equations windows closed, the
// pending cell edit committed.  False when the edit is invalid: the dialog
// does not open.
bool PrepareSolveTable();
// Solve Table after its dialog (with the Parametric window still there):
// the unit warnings chosen in the dialog, the table's tab again, then
// EndSolveTable.
void FinishSolveTable(bool showUnitWarnings, CalculateWindows& windows);
// The end of every Solve Table: the plots that follow tables, the windows
// the text asked for, a fresh undo ring of the Equations window.
void EndSolveTable(CalculateWindows& windows);

// The Solve command after StartSolve: the result windows hidden, the model
// solved, then the Solution (or the Arrays table) in front, the windows the
// text asked for shown or hidden, the warnings and the Lookup table's tab
// back.
void SolveArrangingWindows(CalculateWindows& windows);

// Check/Format after its stop request was ruled out.
void CheckFormatArrangingWindows(CalculateWindows& windows);

// Check Units after its stop request was ruled out: the unit-check listing
// opens in the Debug window.
void CheckUnitsArrangingWindows();

// After a calculation: shows the windows that the text asked for ("$SHOWWINDOW",
// a table window on the tab it names), and hides those it asked to hide.
void ShowRequestedWindows(CalculateWindows& windows);
void HideRequestedWindows();

// Check Units: compiles when the model was not solved, keeping each block's
// call count, the solved state and the compiled state as they were.  True
// when the unit-check listing may open (no error).
bool CheckUnitsOfModel();

// Update Guesses and Reset Limits ask first (not while a macro runs).
void UpdateGuessesCommand();
void ResetLimitsCommand();

// The Diagram's values brought up to date: compiles with evaluation and
// solves the single-unknown equations; an error leaves the model uncompiled
// and is not reported.  False, doing nothing, while a model is read.
bool UpdateDiagramValues();

}  // namespace zol
