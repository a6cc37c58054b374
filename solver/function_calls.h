// Calls inside compiled code: the evaluator hands every call code (built-in,
// user routine, property, table and outside-routine calls) to one dispatcher,
// which leaves the call's result in the frame's top slot and reports through
// ErrorState (setting the frame's EndAtOnce where the error ends the
// evaluation at once).
#pragma once

#include "solver/evaluation_frame.h"

namespace zol {

using FunctionCallHandler = void (*)(EvaluationFrame& frame, int code);

// The dispatcher the evaluator uses; EvaluateFunctionCall unless a test
// installs another.
extern FunctionCallHandler FunctionCallDispatch;

// Evaluates the call of that code on the frame's stacks.  A code with no
// evaluation gives ErrorState 9 (the function is undefined).
void EvaluateFunctionCall(EvaluationFrame& frame, int code);

}  // namespace zol
