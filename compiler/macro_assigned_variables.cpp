#include "compiler/macro_assigned_variables.h"

#include <algorithm>

#include "core/global_reset.h"

#include "compiler/variables.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/variable_services.h"

namespace zol {

std::vector<std::int32_t> MacroAssignedTableInputs;

namespace {
void ForgetMacroAssignedTableInputs() { MacroAssignedTableInputs.clear(); }
ZOL_RESET_HOOK(ForgetMacroAssignedTableInputs)
}  // namespace

void RestoreMacroAssignedVariables() {
  if (!MacroRunning && !MacroWindowRun && !DDERequestRunning) return;
  BlockRec* const held = CurrentBlock;
  CurrentBlock = MainBlock;
  for (const AssignedMacroVariable& assigned : AssignedMacroVariables) {
    const std::int32_t n = assigned.VarNo;
    if (n < 1 || n > MainBlock->NVars || !MainBlock->Variable[n]) continue;
    if (std::ranges::find(MacroAssignedTableInputs, n) != MacroAssignedTableInputs.end()) continue;
    VariableRec& var = *MainBlock->Variable[n];
    var.InUse = 0;
    var.Value = var.HoldValue;
    MarkVariableReferenced(n, "");
    RemoveVarRef(n);
    var.InUse = InUseSetByMacro;
  }
  CurrentBlock = held;
}

}  // namespace zol
