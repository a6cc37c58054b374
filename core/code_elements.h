// Elements of the postfix code (EquationRec.PolArray) that the readers of
// the code outside the evaluator need to step over it.
#pragma once

#include <cstdint>

namespace zol {

// Elements that are followed by an index element: a variable (-2, -12), a
// routine's local (-3), a GOTO's label (-4) and a named constant (-7).
inline bool TakesIndex(std::int32_t element) {
  return element == -2 || element == -3 || element == -4 || element == -7 || element == -12;
}

}  // namespace zol
