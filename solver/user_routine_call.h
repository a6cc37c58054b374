// The call of a user Function or Procedure from compiled code (code 208).
// On the stack, from the deepest: the input values in order, for a Procedure
// the number of the output wanted, and on top the routine's number.  The
// inputs go into the routine's parameters, its statements run one by one
// (unless its result cache answers the call, or it has used up its
// $MAXCALLS), and the result (a Procedure's output k) replaces them all.
//
// Errors: 379 (no routine of the call's name; the evaluation ends with 999),
// 38 (the routine is running already), 186 (an array argument too large),
// 381 and 327 (the result or output never set), and those of its statements.
#pragma once

#include "core/builtin_codes.h"
#include "solver/evaluation_frame.h"

namespace zol {

void EvaluateUserRoutineCall(EvaluationFrame& frame);

}  // namespace zol
