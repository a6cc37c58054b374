#include "solver/evaluator_operands.h"

#include "core/equation_fonts.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/window_table.h"
#include "info/constants.h"

namespace zol {

std::int32_t LoopCounter = 0;

Extended RoutineOperandValue(const EvaluationFrame& frame, std::int32_t n) {
  if (frame.Routine < 1 || frame.Routine > MaxUserFunctions) return 0;
  const UserFunctionRec* routine = UserFunctions[frame.Routine];
  if (!routine) return 0;
  for (const ParRec* p = routine->FirstParHndl; p; p = p->next) {
    if (p->ParVarNo == n) return p->Value;
  }
  return 0;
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
