// Equations with a single unknown are solved before any block is formed:
// each is solved for its one unknown by a guarded secant search, and the
// variable becomes known.  Solving one can make another single-unknown, so
// the pass repeats until a whole pass solves nothing.
#pragma once

#include <cstdint>

#include "core/model.h"

namespace zol {

// Set while an uncertainty propagation runs over the Parametric table.
extern bool UncertaintyTableRun;

// Restarts of a failed equation from random guesses.
inline constexpr int SingleUnknownRestarts = 8;

// Solves every single-unknown equation of CurrentBlock, pass after pass.
// With checkAndBlock the guesses are checked against their limits and all
// blocks are blocked first.  Leaves ErrorState positive on failure, with
// CurrentBlock->LastEqnHndl naming the equation.
void SolveSingleUnknownEquations(bool checkAndBlock);

// Tries to solve one equation for its one unknown.  solved is true only when
// it was solved and its variable marked known; an unsuitable equation is left
// alone without error.  counter is the last block number given (-1, -2, ...);
// restart starts from a random multiple of the guess.
void SolveEquationForUnknown(EquationRec* equation, bool& solved, std::int32_t& counter,
                             bool restart);

}  // namespace zol
