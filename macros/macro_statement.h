// A macro line compiled as one statement of the main program, outside the
// model's chain of equations, and evaluated at once.
#pragma once

#include <cstdint>
#include <string>

#include "compiler/equation_records.h"  // ForEachVariableReference
#include "core/model.h"

namespace zol {

// Compiles the text as a macro statement of the main program (subscripts
// written as names take those variables' values).  Null when it made no
// equation; the compiler's error is in ErrorState.
OwnedEquation CompileMacroStatement(const std::string& text);

// Evaluates a compiled macro statement in the main program; answers the
// residual (left side minus right side).
Extended EvaluateMacroStatement(EquationRec& equation);

}  // namespace zol
