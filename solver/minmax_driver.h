// Minimisation and maximisation: the set-up of the problem after a set-up
// pass, the check of the independent variables' limits, and the driver that
// runs the search chosen by MinMaxSettings and leaves the best point in the
// model's variables.
#pragma once

#include <functional>

#include "core/types.h"

namespace zol {

// Prepares the compiled main block: counts its degrees of freedom (in table
// mode the entered cells of the first run row count as set) and re-blocks the
// equations.  False, with the error shown and MinMaxActive cleared, when the
// degrees of freedom are not 1 to 20 (385, 386; 100 with the $COMMON note).
bool SetUpMinMax(bool tableMode = false);

// Parametric-table columns whose cell in the first run row was entered by the
// user and whose variable is referenced.
std::int32_t CountTableSetVariables();

// Every independent variable needs finite limits (or limits given by
// variables) with the lower not above the upper; a guess outside them moves
// to their middle.  On a failure, with setBounds (the dialog's Bounds button)
// message 240 asks whether to set them and checks again after Yes; without
// it the run's error is the first sentence of 240.  False on a failure.
bool CheckIndependentBounds(const std::function<bool()>& setBounds = {});

// Solves the problem described by MinMaxSettings.  The result is in the
// model's variables, ErrorState and SolutionValid.
void RunMinMax();

// A Min/Max run in the two halves around its search, as RunMinMax takes
// them.  Start sets the run up (the counters, the clock and the progress
// window outside a table run, the single-unknown equations, the blocking
// with the independent variables known) and answers whether the search may
// begin; End shows the summary, closes the window and restores the
// independent variables.  The line-search and gradient steps of the methods
// run between the two.
class MinMaxRun {
 public:
  bool Start();
  void End();

 private:
  bool wasCalculating_ = false;
  bool tableRun_ = false;
  bool named_ = false;
};

// The call limit was reached: asks (239, No the default) whether to double
// it.  Yes doubles MaxFunctionCalls; No ends the run with the best point.
void AskMoreCalls();

// Closes the log (after the last row of a table run), restores the
// independent variables and decides whether the solution is valid.
void FinishMinMax();

}  // namespace zol
