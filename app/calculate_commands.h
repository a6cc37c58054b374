// The Calculate menu's commands without their windows: what each does to the
// model and the program's state.  The main window (app/qt/) arranges its
// windows around them.  During a calculation, or while a diagram animation
// runs, every command but Solve is only a stop request (ErrorState 58).
#pragma once

namespace zol {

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
