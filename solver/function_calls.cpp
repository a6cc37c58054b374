/*
 * Routes a call code to the evaluator for its kind of call. The codes with an evaluator of their
 * own are compared first, then the built-in functions may claim the code, and the property range
 * comes last. The handler in use sits in one slot, which a layer above can fill and the reset hook
 * empties.
 */
#include "solver/function_calls.h"

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "core/message_ids.h"
#include "core/property_object.h"
#include "solver/block_call.h"
#include "solver/builtin_functions.h"
#include "solver/external_function_call.h"
#include "solver/external_procedure_call.h"
#include "solver/integral_call.h"
#include "solver/property_calls.h"
#include "solver/user_routine_call.h"

namespace zol {

void FunctionCallHandler::Call(EvaluationFrame& frame, int code) {
  if (code == ExternalFunctionCallCode) {
    EvaluateExternalFunctionCall(frame);
    return;
  }
  if (code == UserRoutineCallCode) {
    EvaluateUserRoutineCall(frame);
    return;
  }
  if (code == BlockCallCode) {
    EvaluateBlockCall(frame);
    return;
  }
  if (code == IntegralCallCode) {
    EvaluateIntegralCall(frame);
    return;
  }
  if (code == ExternalProcedureCallCode) {
    EvaluateExternalProcedureCall(frame);
    return;
  }
  // A true answer means that the code was a built-in and is finished, so built-ins take precedence
  // over the property range.
  if (EvaluateBuiltinFunction(frame, code)) return;
  if (code >= FirstPropertyCode && code <= LastPropertyCode) {
    EvaluatePropertyCall(frame, code);
    return;
  }
  ErrorState = ErrSyntaxOrUnknownFunction;
}

static HandlerSlot<FunctionCallHandler> Calls;
FunctionCallHandler& FunctionCalls() { return Calls.Get(); }
void SetFunctionCallHandler(FunctionCallHandler* handler) { Calls.Set(handler); }

static void ResetFunctionCalls() { Calls.Set(nullptr); }
ZOL_RESET_HOOK(ResetFunctionCalls)

}  // namespace zol
