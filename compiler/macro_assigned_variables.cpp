/*
 * Puts the value kept in HoldValue back into each main-block variable a macro assigned and marks
 * it again as set by a macro. Variables that the running table supplies are left out.
 */
#include "compiler/macro_assigned_variables.h"

#include <algorithm>

#include "core/global_reset.h"

#include "compiler/variables.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/variable_services.h"

namespace zol {

std::vector<MacroAssignedTableInput> MacroAssignedTableInputs;

namespace {
void ForgetMacroAssignedTableInputs() { MacroAssignedTableInputs.clear(); }
ZOL_RESET_HOOK(ForgetMacroAssignedTableInputs)
}  // namespace

bool IsMacroAssignedTableInput(std::int32_t n) {
  return std::ranges::any_of(MacroAssignedTableInputs, [n](const MacroAssignedTableInput& input) {
    return input.VarNo == n;
  });
}

void RestoreMacroAssignedVariables() {
  if (!MacroRunning && !MacroWindowRun && !DDERequestRunning) return;
  BlockRec* const held = CurrentBlock;
  // VarNo counts in the main block, so that block is current for the loop and the caller's block
  // comes back afterwards.
  CurrentBlock = MainBlock;
  for (const AssignedMacroVariable& assigned : AssignedMacroVariables) {
    const std::int32_t n = assigned.VarNo;
    if (n < 1 || n > MainBlock->NVars || !MainBlock->Variable[n]) continue;
    if (IsMacroAssignedTableInput(n)) continue;
    VariableRec& var = *MainBlock->Variable[n];
    var.InUse = 0;
    var.Value = var.HoldValue;
    MarkVariableReferenced(n, "");
    RemoveVarRef(n);
    // Written after both calls, so that this mark is what stays in InUse.
    var.InUse = InUseSetByMacro;
  }
  CurrentBlock = held;
}

}  // namespace zol
