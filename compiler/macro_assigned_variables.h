// The variables that macro commands assigned keep their values through the
// set-up passes of a macro run or a data-exchange request: each pass gives
// them back their value and marks them as set by a macro.
#pragma once

namespace zol {

// Called by the set-up pass once the main block's values were put aside.
void RestoreMacroAssignedVariables();

}  // namespace zol
