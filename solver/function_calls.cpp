#include "solver/function_calls.h"

#include "core/error_state.h"
#include "core/global_reset.h"
#include "solver/builtin_functions.h"

namespace zol {

void FunctionCallHandler::Call(EvaluationFrame& frame, int code) {
  if (EvaluateBuiltinFunction(frame, code)) return;
  ErrorState = 9;
}

namespace {
FunctionCallHandler BuiltinCalls;
FunctionCallHandler* RegisteredCalls = nullptr;
}  // namespace

FunctionCallHandler& FunctionCalls() { return RegisteredCalls ? *RegisteredCalls : BuiltinCalls; }

void SetFunctionCallHandler(FunctionCallHandler* handler) { RegisteredCalls = handler; }

static void ResetFunctionCalls() { RegisteredCalls = nullptr; }
ZOL_RESET_HOOK(ResetFunctionCalls)

}  // namespace zol
