// The evaluator: runs the postfix code of one compiled equation or routine
// statement on a stack of 80-bit values and returns its residual (left side
// minus right side) or, for a routine statement, the statement's value.
#pragma once

#include <cstdint>

#include "core/model.h"
#include "core/types.h"

namespace zol {

inline constexpr std::int32_t NoEquationBlock = -32766;
// The result of an evaluation that an error ended at once.
inline constexpr Extended EvaluationFailed = -999;
// The LHS of an equation whose right side and first term are both 0: a
// little above 1, so that it is told apart from a real 1.
inline constexpr Extended NeutralLHS = 1.0000000000011L;

// Block number of the equation being evaluated; NoEquationBlock when none.
extern std::int32_t CurrentEquationBlock;
// The last equation evaluated that belongs to the main text; the error
// reporter points the user to it.
extern EquationRec* LastVisibleEquation;
// Set by callers that evaluate one equation for display outside a solve.
extern bool DirectEvaluation;
// Set while the Calculator compiles and evaluates its line: an expression
// compiled with "=0" appended leaves its value as the equation's RelRes, an
// assignment its right side's value as LHS (NeutralLHS standing for 0).
extern bool CalculatorMode;

// Evaluates the equation as a block equation (routine 0) or as a statement of
// user routine `routine`.  Returns the residual; -999 when an error ends the
// evaluation at once (999 when the error is a routine call whose routine no
// longer exists); 1.0 when ErrorState is positive at the end.  Sets the
// equation's LHS (for a routine statement: the value of its right side) and
// RelRes.
Extended EvaluateEquation(EquationRec* equation, std::int32_t routine);

}  // namespace zol
