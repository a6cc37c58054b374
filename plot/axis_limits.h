// The rounding of an axis's data range to limits on whole steps of 1, 2 or 5
// times a power of ten, with the number of major intervals and the decimals
// its numbers need.  Every automatic scaling of the program uses it: curves
// that follow tables, the plot set-ups and the property plots.
#pragma once

#include "core/types.h"

namespace zol {

struct RoundedAxis {
  Extended Min = 0;
  Extended Max = 0;
  int MajorTicks = 5;
  // Decimals of fixed-format scale numbers, taken before the trimming (0 on
  // a logarithmic axis).
  int Digits = 0;
  // The decimals again after the last interval trimmed off the bottom, as
  // the property plots take them; Digits when none was.
  int TrimDigits = 0;
  // The exponent of the step's power of ten (0 when no step was formed).
  int StepExponent = 0;
  // False on a logarithmic axis whose greatest value is not positive: no
  // limits can be formed and the axis keeps the ones it has.
  bool Usable = true;
};

// The limits of an axis over data from dataMin to dataMax.  A linear range
// is rounded outward to whole steps, the tick count chosen, and an interval
// lying wholly beyond the data trimmed off at either end; a range that is
// not positive only gets its tick count (equal values are widened first).
// A logarithmic axis goes to the decades around the data.
RoundedAxis RoundAxisLimits(Extended dataMin, Extended dataMax, bool logarithmic);

// The tick count and decimals of a linear axis kept exactly at min..max,
// with the step the rounding would have taken.
RoundedAxis ExactAxisLimits(Extended min, Extended max);

}  // namespace zol
