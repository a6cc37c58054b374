// The table window's commands that reach the compiler.
#pragma once

#include <cstdint>

#include "tables/table_form.h"

namespace zol {

// The Solve Table triangle: solves runs first..last of the shown Parametric
// table after committing the pending edit; FirstRun and LastRun keep their
// values.  False when the edit did not commit or a calculation runs.
bool SolveTableFromCorner(TableForm& table, std::int32_t first, std::int32_t last);

}  // namespace zol
