// Elements of the postfix code (EquationRec.PolArray) that the readers of
// the code outside the evaluator need to step over it.
#pragma once

#include <cstdint>

namespace zol {

// Operand elements of the code, each pushing one value: a constant (the next
// of ConArray), a variable, a routine's local (-3 and its number), a string
// (the next of StrArray), TABLERUN#, a named constant and the loop counter.
namespace code {
inline constexpr std::int32_t Constant = -1;
inline constexpr std::int32_t Variable = -2;
inline constexpr std::int32_t RoutineValue = -3;
inline constexpr std::int32_t String = -5;
inline constexpr std::int32_t TableRun = -6;
inline constexpr std::int32_t NamedConstant = -7;
inline constexpr std::int32_t LoopCounter = -9;
// The separator between the arguments of a call, and the sign change.
inline constexpr std::int32_t ArgumentSeparator = 4;
inline constexpr std::int32_t Negate = 10;
}  // namespace code

// Elements that are followed by an index element: a variable (-2, -12), a
// routine's local (-3), a GOTO's label (-4) and a named constant (-7).
inline bool TakesIndex(std::int32_t element) {
  return element == -2 || element == -3 || element == -4 || element == -7 || element == -12;
}

}  // namespace zol
