// Line searches of the several-variable methods: a step t stands for the
// point LineBase + t * LineDirection (minmax_run_state.h); the independent
// variables' limits bound every step.
#pragma once

#include "core/types.h"
#include "solver/minmax_run_state.h"

namespace zol {

// The stop test of a search step.  One independent variable: the step is
// within RelConvTolerance times the run's start value.  Several: for every
// variable the step along the direction is within RelConvTolerance times the
// base value (or that product is at most 1E-30).
bool LineConverged(Extended step);

// a + b, shortened so that the first variable (in list order) that would
// leave its limits lands exactly on that limit.
Extended ClipStep(Extended a, Extended b);

// Brackets a minimum along the line starting from the steps a and b; on
// return a < b bound it and middle is the step to start from: 0 (the base
// point) when it lies inside, else the midpoint.
void BracketMinimum(Extended& a, Extended& b, Extended& middle);

// Minimises along direction from base: answers the value at the minimum,
// moves base there (clamped to the limits) and scales direction to the step
// taken.  A zero direction gives BestValue + 1 without a trial.
Extended LineMinimize(MinMaxPoint& direction, MinMaxPoint& base);

}  // namespace zol
