/*
 * Moves points between the independent variables and the line searches, before the first step and
 * after the last.
 */
#include "solver/search_point.h"

#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "solver/minmax_objective.h"

namespace zol {

MinMaxPoint SearchStartPoint() {
  MinMaxPoint start{};
  for (int i = 1; i <= MinMaxSettings.NIndependent; ++i) {
    const VariableRec& v = IndependentVariable(i);
    // With limits 0 and 10, a value of 0 starts at 6.6.
    start[i] = v.Value == 0 ? 0.34L * v.Lower + 0.66L * v.Upper : v.Value;
  }
  return start;
}

void SolveAtBestPoint() {
  for (int i = 1; i <= MinMaxSettings.NIndependent; ++i)
    IndependentVariable(i).Value = BestPoint[i];
  // The request is lowered for this one evaluation and put back afterwards.
  const bool interrupted = InterruptRequested;
  if (interrupted) UI().SetCalcCursor(CalcCursor::Busy);
  InterruptRequested = false;
  const MinMaxPoint best = BestPoint;
  ObjectiveAtPoint(best);
  InterruptRequested = interrupted;
}

}  // namespace zol
