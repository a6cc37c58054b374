#include "solver/external_function_call.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "solver/builtin_call.h"
#include "solver/external_routines.h"
#include "solver/library_call_guard.h"

namespace zol {

namespace {

// The numeric arguments as the library reads them, linked in order; the
// nodes go when the vector does.
std::vector<ParamRec> ArgumentList(const EvaluationFrame& f, int first, int count) {
  std::vector<ParamRec> nodes(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    nodes[k].value = static_cast<double>(f.Values[first + k]);
    nodes[k].next = k + 1 < count ? &nodes[k + 1] : nullptr;
  }
  return nodes;
}

// Runs the entry as every library routine runs (solver/library_call_guard.h);
// false when the library raised an exception or gave no number.  The
// library's floating-point flags are its own: the equation's floating-point
// state is the same after the call as before.
bool CallEntry(const ExternalFunctionRec& function, char* text, ParamRec* inputs,
               Extended& result) {
  const bool completed =
      GuardedLibraryCall(function.Folder, function.LibraryPath, function.Name,
                         [&] { result = function.Entry(text, CalculateMode, inputs); });
  return completed && std::isfinite(result);
}

}  // namespace

void EvaluateExternalFunctionCall(EvaluationFrame& frame) {
  BuiltinCall call(frame, ExternalFunctionCallCode);
  if (!call.Need(1)) return;
  const Extended count = call.Arg(0);
  if (count < 1 || count > ValueStackLimit || !call.Need(static_cast<int>(count) + 2)) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  const int inputCount = static_cast<int>(count) - 1;
  const int numberSlot = frame.Top - inputCount - 2;
  const int slots = inputCount + 3;
  const ExternalFunctionRec* function =
      FindExternalFunction(static_cast<std::int32_t>(frame.Values[numberSlot]));
  if (!function || !function->Entry) {
    SetErrorArg(1, function ? function->Name : std::string());
    call.Result(slots - 1, ExternalCallFailedValue);
    call.EndAtOnce(ErrExternalProcedureMissing);
    return;
  }

  const Extended stringId = frame.Values[numberSlot + 1];
  char text[ExternalTextBuffer] = {};
  (stringId == 0 ? std::string() : TextArgument(stringId)).copy(text, ExternalTextBytes - 1);
  const std::string given = text;
  std::vector<ParamRec> inputs = ArgumentList(frame, numberSlot + 2, inputCount);
  Extended value = 0;
  if (!CallEntry(*function, text, inputs.empty() ? nullptr : inputs.data(), value)) {
    SetErrorArg(1, function->Name);
    SetPreparedError(GetMessageText(ErrCannotAccess) + "  " +
                     GetMessageText(MsgCheckExternalInputs));
    call.Result(slots - 1, ExternalCallFailedValue);
    call.EndAtOnce(ErrPreparedText);
    return;
  }
  // A text of its own in the string argument is the routine's error message.
  const std::string returned(text, strnlen(text, ExternalTextBytes - 1));
  if (!returned.empty() && returned != given) {
    SetPreparedError(returned);
    value = 0;
  }
  call.Result(slots - 1, value);
}

}  // namespace zol
