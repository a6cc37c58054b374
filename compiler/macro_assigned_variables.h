// The variables that macro commands assigned keep their values through the
// set-up passes of a macro run or a data-exchange request: each pass gives
// them back their value and marks them as set by a macro.
#pragma once

#include <cstdint>
#include <vector>

namespace zol {

// The variables a macro assigned that the running table takes from its
// rows: the passes of the table run leave them unknown, so that the
// equations that use them are solved in every run.
extern std::vector<std::int32_t> MacroAssignedTableInputs;

// Called by the set-up pass once the main block's values were put aside.
void RestoreMacroAssignedVariables();

}  // namespace zol
