#include "solver/evaluator_operands.h"

#include <cmath>

#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/windows/parametric_table_window.h"
#include "info/constants.h"
#include "solver/evaluator_helpers.h"
#include "solver/routine_call_support.h"

namespace zol {

std::int32_t LoopCounter = 0;

namespace {
constexpr int HelpFunction = 147;
constexpr int HelpProcedure = 148;
constexpr std::int32_t CommonVariableMask = 0x3FFFFFFF;
constexpr Extended CommonErrorValue = -999;

// A $COMMON variable: the main program's value, which it must define.
Extended CommonOperandValue(std::int32_t routineNo, std::int32_t n) {
  const std::int32_t v = -n & CommonVariableMask;
  if (v < 1 || v > MainBlock->NVars) return CommonErrorValue;
  const VariableRec& var = *MainBlock->Variable[v];
  if (var.InUse == 0 && !IsTableRunVariable(v)) {
    if (ErrorState <= 0) SetError(ErrCommonVariableUndefined, var.Name);
    FreeFunctionEquationTexts(routineNo);
    return CommonErrorValue;
  }
  return var.Value;
}
}  // namespace

Extended RoutineOperandValue(const EvaluationFrame& frame, std::int32_t n) {
  if (frame.Routine < 1 || frame.Routine > MaxUserFunctions) return 0;
  const UserFunctionRec* routine = UserFunctions[frame.Routine];
  if (!routine) return 0;
  if (n < 0) return CommonOperandValue(frame.Routine, n);
  const ParRec* par = LocalRecord(*routine, n);
  if (!par) return 0;
  // The operand and its number have been read: at 2 it was the statement's
  // first element, the target of its assignment, which needs no value yet.
  const bool target = frame.PolPos == 2;
  if (par->Value == LocalUnsetValue && !target && ErrorState <= 0 && n >= 0) {
    SetError(ErrRoutineUndefinedVariable, par->Name);
    ErrorHelpContext = routine->NOuts == 0 ? HelpFunction : HelpProcedure;
    // The routine's lines are shown as they stand in the Equations text.
    FreeFunctionEquationTexts(frame.Routine);
  }
  return par->IsStringVar ? std::nearbyint(par->Value) : par->Value;
}

Extended NamedConstantValue(std::int32_t index) {
  std::string units;
  return ConstantValueInUnits(index, units);
}

Extended ParametricTableNameId() {
  if (!WindowOpen<ParametricTableWindow>()) return 0;
  return InternString(WindowOf<ParametricTableWindow>().TableName());
}

Extended ScreenPixelsPerInch() { return ScreenPPI; }

static void ResetEvaluatorOperands() { LoopCounter = 0; }
ZOL_RESET_HOOK(ResetEvaluatorOperands)

}  // namespace zol
