// The conditions of IF and UNTIL: one comparison ("<=", "<>", "<", ">=",
// ">", "=") between two expressions of the main program.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// Whether the IF condition holds; false with ErrorState 3 when it has no
// comparison, or with the compiler's error.
bool EvaluateMacroCondition(const std::string& condition);

// Compiles the UNTIL condition into UntilCondition and UntilComparison.
void ParseUntilCondition(const std::string& condition);

// An operand of "=" or "<>" as the comparison sees it: the text of a string
// variable that has a value, or a quoted text, each in single quotes; any
// other operand as it is.
std::string StringOperandValue(const std::string& operand);

}  // namespace zol
