// The Check summary: one paragraph with the counts of a block's equations
// and variables, what fixes some of its variables, and whether the block
// balances.  Making it also sets DegreesOfFreedom.
#pragma once

#include <cstdint>
#include <string>

#include "core/model.h"

namespace zol {

// Diagram inputs made for the last set-up pass.
extern std::int32_t DiagramInputCount;

// The block's equations, less the Diagram equations that are not Module call
// links ("@" as the second character).  Leaves CurrentEquation nil.
std::int32_t CountBlockEquations(BlockRec* block);

// The summary of the block; tableCount variables are set by the Parametric
// table.  Sets DegreesOfFreedom.
std::string CheckSummaryText(BlockRec* block, std::int32_t tableCount);

// Whether the summary is made in French: a French user locale and "ZOL.FRA"
// in the program folder.
bool UseFrenchSummary();

}  // namespace zol
