// Values that the Parametric table supplies to the run being prepared.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace zol {

// The cell of the Parametric-table column of variable varNo in run
// TableRunNumber; false when the variable is no column or the cell is empty.
bool ParametricRunValue(std::int32_t varNo, Extended& value);

// The variables that the shown Parametric table's columns set: the first
// TableNC entries of ParametricColumnVars.
std::vector<std::int32_t> ParametricColumnVariables();

// The first and the last run of the table run in progress (set by the
// table-run driver); 0 outside table runs.
extern std::int32_t TableRunFirst;
extern std::int32_t TableRunLast;

}  // namespace zol
