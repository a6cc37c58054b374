// A macro line compiled as one statement of the main program, outside the
// model's chain of equations, and evaluated at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/model.h"

namespace zol {

// Compiles the text as a macro statement of the main program (subscripts
// written as names take those variables' values).  Null when it made no
// equation; the compiler's error is in ErrorState.
OwnedEquation CompileMacroStatement(const std::string& text);

// Evaluates a compiled macro statement in the main program; answers the
// residual (left side minus right side).
Extended EvaluateMacroStatement(EquationRec& equation);

// Calls visit with each variable reference of the postfix code from entry
// `from` on (the place of the number in the code, so it can be rewritten).
void ForEachVariableReference(EquationRec& equation, std::int32_t from,
                              const std::function<void(std::int32_t& varNo)>& visit);

}  // namespace zol
