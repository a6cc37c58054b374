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

// Array elements go to the Arrays table while its window exists.
bool ArraysTableShown();

// The main program's array elements take the format and units that their
// columns of the Arrays table show, so that a format set there shows here.
void TakeArraysTableFormats();

// Unit problems of one user routine (its number) and of one Subprogram's
// equations, each checked first when still unchecked.
int RoutineUnitProblems(std::int32_t routineNo);
int BlockUnitProblems(BlockRec& block);

// The unit marks are cleared (when checked automatically) and the problems
// counted again at the next gathering.
void ForgetUnitProblems(int& unitProblems);

}  // namespace zol
