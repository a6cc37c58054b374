// What the Solution window shows besides the variables, gathered from the
// compiled model, the unit check, the warnings and the last Min/Max run.
#pragma once

#include "windows/solution/solution_view.h"

namespace zol {

// unitProblems counts the model's unit problems once after each clearing of
// the unit marks (negative: not counted yet); it is counted here, outside a
// calculation, when the marks are checked automatically.  Color is left on:
// the view turns it off while Shift is held.
SolutionFacts GatherSolutionFacts(int& unitProblems);

// The unit marks are cleared (when checked automatically) and the problems
// counted again at the next gathering.
void ForgetUnitProblems(int& unitProblems);

}  // namespace zol
