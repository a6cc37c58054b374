// Stand-ins and forwarders for services whose own files have not landed or
// are not used directly yet.
#pragma once

#include <string>

#include "core/string_pool.h"

namespace zol {
struct EquationRec;
}

namespace zol::pending {

// The solver's solution of an equation with one unknown, for the equations
// of a Module body that compile with one unknown: solves nothing until the
// solver provides it.
inline void SolveEquationForUnknown(EquationRec* /*equation*/, int& iterations, bool& solved,
                                    int& counter, int /*flags*/) {
  iterations = 0;
  solved = false;
  counter = 0;
}

// The solver's passes over the main block's single-unknown equations:
// solves nothing until the solver provides it.
inline void SolveSingleUnknownEquations(bool /*setUpPass*/) {}

inline int StringValuesCount() { return static_cast<int>(StringValues.size()); }
inline int InternString(const std::string& text) { return zol::InternString(text); }
inline std::string GetPoolString(int id) { return zol::GetPoolString(id); }

}  // namespace zol::pending
