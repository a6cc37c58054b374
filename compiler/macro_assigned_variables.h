// The variables that macro commands assigned keep their values through the
// set-up passes of a macro run or a data-exchange request: each pass gives
// them back their value and marks them as set by a macro.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace zol {

// A variable a macro assigned that the running table takes from its rows,
// with the macro's values, given back after the table.
struct MacroAssignedTableInput {
  std::int32_t VarNo;
  Extended Value;
  Extended HoldValue;
};
extern std::vector<MacroAssignedTableInput> MacroAssignedTableInputs;

// The passes of the table run leave such a variable unknown, so that the
// equations that use it are solved in every run.
bool IsMacroAssignedTableInput(std::int32_t n);

// Called by the set-up pass once the main block's values were put aside.
void RestoreMacroAssignedVariables();

}  // namespace zol
