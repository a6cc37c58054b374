// Every command a window gives goes through RunWindowCommand.  While a
// calculation runs, the numerics let waiting input through (so that Stop and
// the progress window work), and a window's handler could then run with the
// model half updated: commands that change the model are refused until the
// calculation ends (the menus disable them too).
#pragma once

#include <functional>

namespace zol {

enum class CommandEffect {
  ReadsModel,    // shows, copies or stops: safe during a calculation
  ChangesModel,  // edits equations, values, settings or tables
  // Edits the Equations text: during a calculation it only asks the
  // calculation to stop (the Edit menu's rule).
  ChangesEquations,
};

// Runs the command unless it would change the model while CalcInProgress
// or while a print job is open (Printing); answers whether it ran.
bool RunWindowCommand(CommandEffect effect, const std::function<void()>& command);

// Whether a command that changes the model may run now.  While a calculation
// runs the command only asks it to stop (the Edit menu's rule); during a
// print job it is refused.
bool ModelChangeAllowed();

// CalcInProgress for the lifetime of the object (the calculation commands
// hold one while they run).
class CalculationScope {
 public:
  CalculationScope();
  ~CalculationScope();
  CalculationScope(const CalculationScope&) = delete;
  CalculationScope& operator=(const CalculationScope&) = delete;

 private:
  bool wasRunning_;
};

}  // namespace zol
