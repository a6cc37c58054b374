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

// Frees every variable of the block and empties its name hash and its
// reference and alphabetical lists.
void DisposeBlockVariables(BlockRec& block);

// Frees the block at position index of BlockList with everything it owns and
// removes its entry; the current block falls back to the main block.
void DisposeBlock(size_t index);

// Frees every Module and Subprogram block not loaded from a library (every
// one while UnloadLibraries); kept library blocks stay, in their order, with
// inUse false.  The main block forgets its start and its variable-info lines.
void DisposeBlocks();

}  // namespace zol
