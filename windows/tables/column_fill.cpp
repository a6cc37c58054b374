/*
 * Reduces a fill to a single additive or multiplicative step, then runs that step down the rows.
 * ColumnFillValues asks ColumnFillStep once and derives each value from the one before it, so
 * rounding carries along the run.
 */
#include "windows/tables/column_fill.h"

#include <cmath>

namespace zol {

FillStep ColumnFillStep(const ColumnFill& fill) {
  const Extended a = fill.First, b = fill.Second;
  const std::int32_t f = fill.FirstRow, l = fill.LastRow, n = fill.Every;
  // The number of steps between the first and the last value; 0 leaves the
  // value as it is (no step can reach the last value).
  std::int32_t steps = l - f;
  bool toLast = fill.Kind == LastValue || fill.Kind == LastValuelog;
  switch (fill.Pattern) {
    case FillPattern::None: break;
    case FillPattern::Repeat:
      steps = n - 1;
      if (l < n) toLast = false;  // b is the step itself
      break;
    // Only whole groups count as steps: rows 1 to 10 with N = 5 give 9 / 5 = 1 step, so rows 6 to
    // 10 hold the last value.
    case FillPattern::Apply: steps = f < l ? (l - f) / n : 0; break;
  }
  if (fill.Kind == Increment) return {b, false};
  if (fill.Kind == Multiplier) return {b, true};
  const bool log = fill.Kind == LastValuelog;
  if (!toLast) return {b, log};
  if (steps <= 0) {
    if (fill.Pattern == FillPattern::None && !log) return {b - a, false};
    return {log ? Extended{1} : Extended{0}, log};
  }
  // Equal ratios: 1 to 1000 over rows 1 to 4 has 3 steps, each a factor of 10.
  if (log) return {std::exp(std::log(b / a) / steps), true};
  return {(b - a) / steps, false};
}

std::vector<Extended> ColumnFillValues(const ColumnFill& fill) {
  std::vector<Extended> values;
  if (fill.LastRow < fill.FirstRow) return values;
  const FillStep step = ColumnFillStep(fill);
  Extended v = fill.First;
  std::int32_t count = 0;
  for (std::int32_t row = fill.FirstRow; row <= fill.LastRow; ++row) {
    values.push_back(v);
    ++count;
    if (fill.Pattern == FillPattern::Apply) {
      if (count == fill.Every) {
        v = step.Next(v);
        count = 0;
      }
      continue;
    }
    // Backs up one step from First so that the Next below lands on First again: with First 5 and
    // step 2, 3 becomes 5.
    if (fill.Pattern == FillPattern::Repeat && count == fill.Every) {
      v = step.Back(fill.First);
      count = 0;
    }
    v = step.Next(v);
  }
  return values;
}

}  // namespace zol
