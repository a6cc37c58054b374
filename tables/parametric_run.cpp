/*
 * Gives a run the cell values of the open Parametric table and lists its column variables, with
 * hooks that clear the shared run range and column list.
 */
#include "tables/parametric_run.h"

#include "core/global_reset.h"
#include "core/model.h"
#include "tables/table_form.h"

namespace zol {

std::int32_t TableRunFirst = 0;
std::int32_t TableRunLast = 0;

bool ParametricRunValue(std::int32_t varNo, Extended& value) {
  TableForm* table = TableWindows[ParametricKind];
  if (!table) return false;
  // The first column with the variable decides: if its cell is unset, later columns are not tried.
  // On false, value is left as it was.
  for (const TDataLink* link = table->FirstDataLink; link; link = link->Next) {
    if (link->VarNo != varNo) continue;
    bool entered = false;
    const Extended cell = table->ReadCell(0, TableRunNumber, 2, entered, link->Column);
    if (cell == UnsetValue) return false;
    value = cell;
    return true;
  }
  return false;
}

std::vector<std::int32_t> ParametricColumnVariables() {
  std::vector<std::int32_t> vars;
  // Both limits are needed, as the column count can differ from the length of the vector.
  for (std::int32_t i = 0;
       i < TableNC[ParametricKind] && i < static_cast<std::int32_t>(ParametricColumnVars.size());
       ++i)
    vars.push_back(ParametricColumnVars[i]);
  return vars;
}

static void ResetTableRunRange() { TableRunFirst = TableRunLast = 0; }
ZOL_RESET_HOOK(ResetTableRunRange)

// The columns named the closed model's variables.
static void ForgetColumnVariables() {
  ParametricColumnVars.clear();
  ParametricColumnCount = 0;
}
ZOL_MODEL_RESET_HOOK(ForgetColumnVariables)

}  // namespace zol
