#include "tables/parametric_run.h"

#include "core/global_reset.h"

namespace zol {

std::vector<std::int32_t> TableColumnVariables;
std::int32_t TableRunFirst = 0;
std::int32_t TableRunLast = 0;

// No Parametric table exists yet: no variable is a column.
bool ParametricRunValue(std::int32_t /*varNo*/, Extended& /*value*/) { return false; }

static void ResetTableColumnVariables() {
  TableColumnVariables.clear();
  TableRunFirst = TableRunLast = 0;
}
ZOL_RESET_HOOK(ResetTableColumnVariables)
// The columns named the closed model's variables.
ZOL_MODEL_RESET_HOOK(ResetTableColumnVariables)

}  // namespace zol
