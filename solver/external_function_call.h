// The evaluation of an external function call (code 255).  On the stack, from
// the deepest: the function's routine number, the string argument's id (0 for
// none), the numeric arguments in order, and on top their count plus one.
// The call's result replaces all of them.
//
// Errors: 382 (no function of that number) and an exception or a
// floating-point fault raised by the library (100, with messages 662 and
// 663) end the evaluation at once with -999; a text the routine leaves in its string argument,
// other than the one it was given, becomes the message of error 100 and the value 0.
#pragma once

#include "solver/evaluation_frame.h"

namespace zol {

inline constexpr int ExternalFunctionCallCode = 255;

void EvaluateExternalFunctionCall(EvaluationFrame& frame);

}  // namespace zol
