#include "solver/function_calls.h"

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "solver/builtin_functions.h"

namespace zol {

FunctionCallHandler FunctionCallDispatch = EvaluateFunctionCall;

void EvaluateFunctionCall(EvaluationFrame& frame, int code) {
  if (EvaluateBuiltinFunction(frame, code)) return;
  ErrorState = ErrSyntaxOrUnknownFunction;
}

static void ResetFunctionCallDispatch() { FunctionCallDispatch = EvaluateFunctionCall; }
ZOL_RESET_HOOK(ResetFunctionCallDispatch)

}  // namespace zol
