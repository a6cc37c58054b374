// The built-in functions of the equation language as the evaluator runs
// them: mathematics, strings, unit-system queries, IF, complex parts, CONVERT,
// ERROR and WARNING, and the list functions MIN, MAX, AVERAGE, SUM, PRODUCT.
#pragma once

#include "solver/evaluation_frame.h"

namespace zol {

// Evaluates the call of a built-in function code on the frame's stacks;
// false when the code is not one of them (user routines, properties, tables,
// integrals and outside routines are evaluated elsewhere).
bool EvaluateBuiltinFunction(EvaluationFrame& frame, int code);

}  // namespace zol
