// The Calculator's engine: one typed line at a time, "?" and an expression
// is evaluated with the model's values, "name = expression" defines a
// temporary variable of the main program, and CLEAR, EXIT and SOLVE are
// commands for the window.  The line is compiled and evaluated the way a
// macro statement is (macros/macro_statement.h).
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"
#include "windows/calculator/calculator_link.h"

namespace zol {

// InUse of a variable the Calculator defined.
inline constexpr SmallInt InUseByCalculator = -9;

// The state that lives while the window is open.
struct CalculatorSession {
  // The last value shown, without thousands separators ("%" on a later line).
  std::string LastResult;
  // The main block's variable count when the Calculator was activated; the
  // variables above it are the Calculator's.
  std::int32_t HoldNVars = 0;
  bool Holding = false;
};

// Step 2 of a line: thousands separators between digits dropped outside
// brackets, "%" replaced by the last result (not on the first line), and
// subscripts given by a variable replaced by its rounded value.
std::string PrepareCalculatorLine(const std::string& line, bool firstLine,
                                  const std::string& lastResult);

// Handles one line; errors are shown to the user and end the line.
CalculatorAnswer EvaluateCalculatorLine(CalculatorSession& session, const std::string& line,
                                        bool firstLine);

// Makes this engine the one the Calculator window reaches.
void InstallCalculatorEngine();

// Activation: the main block is current and its variable count is taken,
// unless the variables above the count taken before are still the
// Calculator's.
void ActivateCalculator(CalculatorSession& session);
// Closing: the variables the Calculator added are removed again.
void CloseCalculator(CalculatorSession& session);

}  // namespace zol
