// How the Calculator window reaches its engine, which lives in macros/
// above the windows: through this one slot, which macros/ registers.
// Without an engine a line does nothing.
#pragma once

#include <string>

namespace zol {

// What a line asks of the window.
enum class CalculatorAction { None, ShowValue, Clear, Exit, Solve };

struct CalculatorAnswer {
  CalculatorAction action = CalculatorAction::None;
  std::string text;  // ShowValue: the value to write below the line
};

class CalculatorLink {
 public:
  virtual ~CalculatorLink() = default;
  // Handles one typed line; firstLine: it is the editor's first line.
  virtual CalculatorAnswer Evaluate(const std::string& /*line*/, bool /*firstLine*/) { return {}; }
  virtual void Activate() {}
  virtual void Deactivate() {}
  // The model was compiled again (SOLVE): the variable count is taken anew.
  virtual void Recompiled() {}
  virtual void Close() {}
};

CalculatorLink& CalculatorEngine();
// Registers link (not owned; nullptr: the defaults again).
void SetCalculatorEngine(CalculatorLink* link);

}  // namespace zol
