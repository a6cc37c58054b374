// The objective as the search methods see it.  Every evaluation sets the
// independent variables, solves the rest of the model (a trial), and gives
// the objective variable's value times ObjectiveSign, which the methods
// minimise; a failed or unconverged trial gives a penalty instead.  The best
// result of the run is kept in BestValue and BestPoint, and logged.
#pragma once

#include "core/model.h"
#include "solver/minmax_run_state.h"

namespace zol {

// The objective and every independent variable (1 to 20 of them) are
// variables of the main block.
bool ProblemNamesMainVariables();

// Main-block variables of the problem.
VariableRec& ObjectiveVariable();
VariableRec& IndependentVariable(int i);  // 1..NIndependent

// One trial solve with the independent variables held.  An error becomes
// "Call N: " and its text ("Run R, Call N: " in a table run); with
// StopOnError it ends the run as ErrorState 100 (58 stays), otherwise the
// trial counts as failed (TrialFailed) and ErrorState returns to 0.
void SolveTrial();

// The signed objective of a trial at the variables' present values, as it
// comes: no penalty, no log line, no comparison with BestValue (the
// numerical gradient's trials).
Extended TrialObjective();

// The one independent variable at x; a failed trial gives BestValue + 1.
Extended ObjectiveOneVariable(Extended x);
// Entries 1..NIndependent, clamped to their limits; a failed trial gives
// BestValue + 10 |BestValue|.
Extended ObjectiveAtPoint(const MinMaxPoint& x);
// Entries 1..NIndependent in the unit cube of the limits; the genetic
// method's objective, which it maximises.
Extended ObjectiveAtUnitPoint(const MinMaxPoint& u);
// Step t along the current line: the abscissa itself with one independent
// variable, else LineBase + t * LineDirection.  Looks for a stop request
// first; past MaxFunctionCalls it sets ErrorState 65.
Extended ObjectiveAlongLine(Extended t);

}  // namespace zol
