// Lets a test stand a plain function in for every call of compiled code.
#pragma once

#include "solver/function_calls.h"

namespace zol::test {

using CallFunction = void (*)(EvaluationFrame& frame, int code);

// Registers a handler that passes every call to fn (until the next test).
inline void RouteCallsTo(CallFunction fn) {
  struct Routed : FunctionCallHandler {
    CallFunction fn = nullptr;
    void Call(EvaluationFrame& frame, int code) override { fn(frame, code); }
  };
  static Routed routed;
  routed.fn = fn;
  SetFunctionCallHandler(&routed);
}

}  // namespace zol::test
