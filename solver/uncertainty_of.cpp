/*
 * Evaluates UNCERTAINTYOF calls by looking the variable up by its number in the main block and
 * giving its uncertainty as an absolute amount, or 0 when no propagation runs, the number is out
 * of range or no uncertainty is set.
 */
#include "solver/uncertainty_of.h"

#include <cmath>

#include "core/global_reset.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "solver/builtin_call.h"
#include "solver/builtin_families.h"
#include "solver/single_unknown.h"

namespace zol {

bool UncertaintyOfUsed = false;

namespace {

void ResetUncertaintyOf() { UncertaintyOfUsed = false; }
ZOL_RESET_HOOK(ResetUncertaintyOf)

// The call is UNCERTAINTYOF(X, n): n is X's number in the main block.
void UncertaintyOf(BuiltinCall& call) {
  Extended result = 0;
  if (UncertaintyActive || UncertaintyTableRun) {
    UncertaintyOfUsed = true;
    const Extended n = std::nearbyint(call.Arg(0));
    if (MainBlock && n >= 1 && n <= MainBlock->NVars) {
      const VariableRec& v = *MainBlock->Variable[static_cast<std::int32_t>(n)];
      // A relative uncertainty is a fraction of the value: 0.05 on a value of 200 gives 10.
      if (v.Uncertainty != UnsetValue)
        result = v.RelativeUC ? v.Uncertainty * v.Value : v.Uncertainty;
    }
  }
  call.Result(2, result);
}

constexpr BuiltinEvaluatorRow kUncertaintyFunctionRows[] = {{"UNCERTAINTYOF", UncertaintyOf}};

}  // namespace

void RegisterUncertaintyFunctions() { RegisterBuiltinEvaluators(kUncertaintyFunctionRows); }

}  // namespace zol
