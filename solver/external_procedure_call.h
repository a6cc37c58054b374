// The call of an external procedure from compiled code (code 254).  On the
// stack, from the deepest: the string argument, the inputs, their count, the
// count of outputs, the procedure's number and the number of the output
// wanted.  Until the libraries' procedures are loaded and called, every call
// answers error 382 with the entry's name (empty when the number has none)
// and the value -999.
#pragma once

#include "solver/evaluation_frame.h"

namespace zol {

inline constexpr int ExternalProcedureCallCode = 254;

void EvaluateExternalProcedureCall(EvaluationFrame& frame);

}  // namespace zol
