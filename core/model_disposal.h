// Freeing compiled equations, and clearing the compiled model while the
// variables stay with their guesses, limits, formats and values.
#pragma once

#include <cstdint>

#include "core/model.h"

namespace zol {

// Frees one equation with everything it owns; eqn moves on to its NextEqn.
void DisposeEquation(EquationRec*& eqn);

// Frees a whole chain linked through NextEqn and empties the head.
void DisposeEquationChain(EquationRec*& first);

// Frees what a failed pass left in ReusableEquations, unless it is still a
// block's own chain; ReusableEquations becomes nil either way, so no chain is
// held twice.
void DropLeftoverReusableEquations();

// Frees the DUPLICATE information of an equation.
void DisposeLoopInfo(EquationRec& eqn);

// Frees the compiled equations of every block (library blocks stay unless
// UnloadLibraries) and marks the results not set; mode 1 also frees the user
// routines not loaded from a library (DisposeUserFunctions) and hides the
// solution.
void ClearCompiledModel(std::int32_t mode);

}  // namespace zol
