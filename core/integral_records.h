// The integral records of a block (BlockRec.IntegralInfo): one per
// integration variable, rebuilt from the terms of the block's equations.
// The records' block range and step fields belong to the solver.
#pragma once

#include <cstdint>

namespace zol {

// Rebuilds the records of CurrentBlock from its equations' terms (the table
// form excluded): each record's IntVarNo and NTerms, each term's Index.
// Answers the number of terms; count receives the number of records.
// Error 316 at the sixteenth variable (no record is left registered).
std::int32_t CountIntegrals(std::int32_t& count);

// The same recount, then the check that an integration variable with several
// terms shares no solver block with another integration variable (error 369).
// False on an error.
bool CheckIntegralVariableRanges();

// The record (1-based) of integration variable varNo in CurrentBlock; false
// and 0 when it has none.
bool FindIntegralVariable(std::int32_t varNo, std::int32_t& recordNo);

}  // namespace zol
