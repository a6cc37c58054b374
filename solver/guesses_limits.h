// Guesses and limits of the variables: keeping guesses inside the limits
// before a solve, every trial value of the solvers inside them during a solve,
// and, after a solve, finding an equation that could not be satisfied because
// a variable was held at a limit.  A guess or limit may be given by another
// variable of the same block (GuessVarNo, LowerVarNo, UpperVarNo above 0),
// whose current value is then used; such a variable at -9999 means no limit.
// Variable numbers refer to CurrentBlock.
#pragma once

#include <string>

#include "core/model.h"

namespace zol {

// The name of a variable as messages show it: a Module or Subprogram local
// stored as "@<block index>\<name>" reads "<name> in module <block name>".
std::string VariableDisplayName(const VariableRec& var);

// False when the variable's value is -9999 (unset); otherwise moves the value
// into the variable's own limits and answers true.
bool ClampVariableValue(int varNo);

// Refreshes the limits and guess from the variables that give them,
// optionally copies the guess into the value, and reports limits the wrong
// way round (225) or a guess outside them (warning 52; the guess moves to the
// nearer limit).
void CheckGuessLimits(int varNo, bool copyGuess);

// CheckGuessLimits, copying guesses, for every unknown of every block in use;
// stops at the first error.  CurrentBlock is restored.
void CheckAllGuessLimits();

// Pulls a solver's trial value inside the variable's limits; moved tells
// whether it had to.  Equal limits with the value between them are error 225.
void ClampToLimits(int varNo, Extended& x, bool& moved);

// After a solve: the first equation of the main block or of a called, public
// Subprogram whose relative residual is above the tolerance is error 54.
// Quiet leaves the error for the caller; otherwise it is shown (with an offer
// to open the Debug window), the solution is marked invalid and the error
// cleared.
void CheckConstrainedEquations(bool quiet);

}  // namespace zol
