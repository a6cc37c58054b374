#include "solver/direct_search.h"

#include <cmath>

#include "core/error_state.h"
#include "core/user_interrupt.h"
#include "solver/line_search.h"
#include "solver/minmax_objective.h"
#include "solver/search_point.h"

namespace zol {

void ResetDirections(DirectionSet& directions, int n) {
  for (int i = 1; i <= n; ++i) {
    directions[i] = MinMaxPoint{};
    directions[i][i] = 1;
  }
}

namespace {

// A line minimisation along a copy of the column: the set keeps its unit.
void MinimiseAlong(const MinMaxPoint& column, MinMaxPoint& point) {
  MinMaxPoint direction = column;
  LineMinimize(direction, point);
}

}  // namespace

void DirectSearch(int n) {
  DirectionSet directions{};
  ResetDirections(directions, n);
  MinMaxPoint point = SearchStartPoint();
  LineBase = point;
  LineDirection = directions[n];
  ObjectiveAlongLine(0);
  int pass = 0;
  while (ErrorState < 1 && !InterruptRequested) {
    if (++pass > n + 1) {
      pass = 1;
      ResetDirections(directions, n);
    }
    const MinMaxPoint passStart = point;
    for (int i = n; i >= 1; --i) MinimiseAlong(directions[i], point);
    MinimiseAlong(directions[n], point);
    MinMaxPoint move{};
    Extended sum = 0;
    for (int i = 1; i <= n; ++i) {
      move[i] = point[i] - passStart[i];
      sum += move[i] * move[i];
    }
    Extended length = std::sqrt(sum);
    if (length == 0) length = 1;
    for (int i = 1; i <= n; ++i) move[i] /= length;
    for (int i = 1; i < n; ++i) directions[i] = directions[i + 1];
    directions[n] = move;
    // The move of the whole pass, length times its unit direction, against
    // the tolerance: the last line step alone may be tiny far from the minimum.
    LineDirection = move;
    if (LineConverged(length)) {
      ObjectiveAtPoint(point);
      break;
    }
  }
  SolveAtBestPoint();
}

}  // namespace zol
