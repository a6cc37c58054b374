// Where the open model stands: compiled or not, its degrees of freedom, the
// "$DOLAST" section, and the clock readings of the last set-up and solve.
// The compiler and the solve step write it; windows and summaries read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// The compiled model matches the Equations text.
extern bool ModelCompiled;
// Referenced variables less equations of the main program (the Check summary
// writes its own count here too).
extern std::int32_t DegreesOfFreedom;
// The model is ready: a Min/Max run was set up, or nothing was left for the
// block solver.
extern bool ModelReady;
// The Debug window was accepted after an unbalanced set-up: the Residuals
// command stays available without a solution.
extern bool ResidualsAvailable;
// The equations excluded from unit checking, by their text (a leading "~"
// removed); kept in the model document.
extern std::vector<std::string> UncheckedEquations;
// Solving has started (read by the Print dialog).
extern bool SolvingStarted;

// The last solve ended without error; cleared when a set-up starts (also by
// CompileIfChanged).
extern bool SolveSucceeded;
// The values shown by the Diagram belong to the current inputs: set where a
// solve ends without error, cleared by a new model and by an input change.
extern bool CalcsDone;
// The Solution window has values to show: solved values or those of the
// last iteration.  Cleared when a change of the text hides the solution.
extern bool SolutionWindowHasValues;
// A Parametric table run has written its results.
extern bool TableResultsAvailable;

// The main window's Solution and Residuals commands are offered (the macro
// commands that show these windows follow the same rule).
bool SolutionCommandEnabled();
bool ResidualsCommandEnabled();

// The Equations text has a "$DOLAST" section; it is being set up and solved.
extern bool DoLastPresent;
extern bool DoLastPassRunning;

// Tick counts at the start and the end of the last set-up pass, and at the
// start of the block solution.
extern std::uint32_t CompileStartTick;
extern std::uint32_t CompileEndTick;
extern std::uint32_t BlockSolveStartTick;

}  // namespace zol
