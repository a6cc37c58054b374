// The INTEGRAL call in compiled code (code 251): finds the call's integral
// term, checks that its limits stay as they were stored when the stepping
// began, and answers the term's present value.
#pragma once

#include "solver/evaluation_frame.h"

namespace zol {

inline constexpr int IntegralCallCode = 251;

// INTEGRAL(f, n, k) (the table form) or INTEGRAL(f, n, k, lower, upper,
// step) with the sub-code below, n the variable's number and k the term's.
// Error 331 (ending at once with -999) when no term k exists; 484 when the
// limits stored by this term moved, 332 when another term of the variable
// stored others.
void EvaluateIntegralCall(EvaluationFrame& frame);

}  // namespace zol
