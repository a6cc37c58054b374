// The copies that a Module call merges into its caller: each equation of the
// Module becomes a hidden equation of the caller over the caller's copies of
// the Module's variables (found through each Module variable's Extra).
#pragma once

#include "core/model.h"

namespace zol {

// Copies every equation of the Module block into the current block, counted
// in its NEqns, and appends the block's integral records.  The copies' texts
// begin with "@Tag\CallNo: ".
void CopyModuleEquations(BlockRec& block);

// Gives to what copies from: fresh copies of from's constant, units, string
// and code arrays, its property objects, its two lists of call descriptions
// and its recorded variable-number slots.
void CopyEquationData(const EquationRec& from, EquationRec& to);

// Frees what a taken-over equation still holds: its text, call
// descriptions, property objects, integral terms and code.
void DisposeEquationObjects(EquationRec& eqn);

}  // namespace zol
