// The Solve and Reset Guesses commands without their windows: the main
// window's menu items, the macro commands and the automation server all run
// these, and arrange their own windows around them.
#pragma once

#include <string>

namespace zol {

// The state every Solve starts from: no uncertainty results, the Diagram's
// inputs read.  False (ErrorState 58) when a calculation runs already.
bool BeginSolve();

// Compiles and solves the model as the Solve command does: the modes of
// Check and Compile Only end, the guesses follow the solution when the
// blocks ask for it.  A running calculation only gets a stop request
// (ErrorState 58).  True when the solve succeeded; ErrorState tells why not.
bool SolveCommand();

// The message of a calculation the user stopped, saying what it was doing:
// setting up the equations, solving a block (with its iteration), or
// solving the equations.
std::string CancelledWhileText(bool settingUp);

// Reset Guesses: every variable's guess back to its letter's default.
// Outside a macro the user is asked first.  A running calculation only
// gets a stop request.
void ResetGuessesCommand();

}  // namespace zol
