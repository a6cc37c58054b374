#include "solver/evaluator_operands.h"

#include <cmath>

#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/window_table.h"
#include "info/constants.h"
#include "solver/routine_call_support.h"

namespace zol {

std::int32_t LoopCounter = 0;

namespace {
constexpr int HelpFunction = 147;
constexpr int HelpProcedure = 148;
}  // namespace

Extended RoutineOperandValue(const EvaluationFrame& frame, std::int32_t n) {
  if (frame.Routine < 1 || frame.Routine > MaxUserFunctions) return 0;
  const UserFunctionRec* routine = UserFunctions[frame.Routine];
  if (!routine) return 0;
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
