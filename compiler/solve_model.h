// The solve step that ends a successful set-up pass: count the degrees of
// freedom of the main program, then solve (single-unknown equations, limits,
// blocking, Newton), or start a minimisation, or report the unbalanced counts
// and offer the Debug window; afterwards the post-solve directives.  Also the
// reports of a failed set-up pass and of a failed solve.
#pragma once

#include <cstdint>

#include "core/model.h"

namespace zol {

// Referenced variables less equations of the main program (the Check summary
// writes its own count here too).
extern std::int32_t DegreesOfFreedom;
// The Debug window was accepted after an unbalanced set-up: the Residuals
// command stays available without a solution.
extern bool ResidualsAvailable;
// The model is ready: a Min/Max run was set up, or nothing was left for the
// block solver.
extern bool ModelReady;
// Solving has started (read by the Print dialog).
extern bool SolvingStarted;

// Tick counts at the start and the end of the last set-up pass, and at the
// start of the block solution.
extern std::uint32_t CompileStartTick;
extern std::uint32_t CompileEndTick;
extern std::uint32_t BlockSolveStartTick;

// What the solve step asks of the windows; the main window installs these
// (null: no such window).
struct SolveStepWindows {
  void (*ShowResiduals)() = nullptr;            // the Residuals command
  void (*ShowDebug)(BlockRec* block) = nullptr;  // the Debug window on that block
};
extern SolveStepWindows SolveWindows;

// Solves the compiled model; the result is in ErrorState.
void SolveModel();

// Ends a failed set-up pass: reports ErrorState at the current statement.
void HandleSetUpError();

// Reports ErrorState at the equation CurrentBlock handled last.
void ReportEquationError();

}  // namespace zol
