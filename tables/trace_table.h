// The Lookup table "TRACE": the values that "$TRACE" recorded while the
// main block was solved, one column a traced variable beside the iteration
// numbers.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

// Builds "TRACE" (a table of that name goes first) at the end of the Lookup
// tabs.  names[k] is trace k's variable; element 0 of traces[k] holds the
// next free element plus the block number / 10000, elements 1.. the values.
void MakeTraceTable(const std::vector<std::string>& names,
                    const std::vector<std::vector<Extended>>& traces);

// After a solve: when traces were recorded, the TRACE table is built from
// them and they are freed.  True when the table was built.
bool BuildTraceTableFromSolve();

}  // namespace zol
