// INTEGRAL calls while an equation compiles: each call gets an integral term
// and its integration variable is fixed.  Text positions are 0-based.
#pragma once

#include <string>

#include "compiler/call_scanning.h"

namespace zol {

// INTEGRAL(f, x, a, b[, h]) becomes INTEGRAL(f, n, k, a, b, h) with n the
// number of x and k the term's number (h is 999, an automatic step, when the
// call has none); INTEGRAL(f, x), the table form, becomes INTEGRAL(f, n, k).
// Errors 255, 24, 25, 612, 254, 71 and those of CountIntegrals.
void CompileIntegralArguments(std::string& text, CallScan& scan);

// Once the equation's code is complete: notes in each of its terms which
// constant holds the number of the term's variable (VarNoConstant).
void RecordIntegralVariableSlots(EquationRec& eqn);

}  // namespace zol
