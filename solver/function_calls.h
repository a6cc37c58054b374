// Calls inside compiled code: the evaluator hands every call code (built-in,
// user routine, property, table and outside-routine calls) to one handler,
// which leaves the call's result in the frame's top slot and reports through
// ErrorState (setting the frame's EndAtOnce where the error ends the
// evaluation at once).  The layers above the solver that compile the other
// calls register one handler that evaluates them.
#pragma once

#include "solver/evaluation_frame.h"

namespace zol {

class FunctionCallHandler {
 public:
  virtual ~FunctionCallHandler() = default;
  // Evaluates the call of that code on the frame's stacks.  By default the
  // built-in functions, external functions, user routines and the property
  // calls: any other code gives ErrorState 9 (the function is undefined).  A
  // handler passes the codes it does not know on to this.
  virtual void Call(EvaluationFrame& frame, int code);
};

// The registered handler, or the built-in one.
FunctionCallHandler& FunctionCalls();
// Registers handler (not owned; nullptr restores the built-in one).
void SetFunctionCallHandler(FunctionCallHandler* handler);

}  // namespace zol
