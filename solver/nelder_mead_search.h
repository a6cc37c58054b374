// The Nelder-Mead simplex method of several independent variables: n + 1
// vertices, the first at the variables' values and the others drawn at
// random within the limits, moved by reflection, expansion, contraction and
// shrinking.  Trials are made directly, without the call-limit question.
#pragma once

#include <array>

#include "solver/minmax_run_state.h"

namespace zol {

struct Simplex {
  int n = 0;
  std::array<MinMaxPoint, MaxIndependentVars + 1> vertex{};  // 0..n
  std::array<Extended, MaxIndependentVars + 1> value{};
  int lo = 0, hi = 0, secondBest = 0, secondWorst = 0;  // set by RankSimplex
};

// The best and worst vertices (the first of equal ones), the best among the
// others than the best and the worst among the others than the worst.
void RankSimplex(Simplex& s);

// Moves every coordinate of point into its variable's limits; true when one
// had to move.
bool ClampPoint(MinMaxPoint& point);

// The reflection of the worst vertex through the centroid of the others,
// shortened when it leaves the limits.  Answers the point; centroid is set.
MinMaxPoint ReflectWorst(const Simplex& s, MinMaxPoint& centroid);

// The worst vertex becomes point with its value.
void ReplaceWorst(Simplex& s, const MinMaxPoint& point, Extended value);

// Every vertex but the best moves halfway towards it and is evaluated again.
void ShrinkSimplex(Simplex& s);

// Replaces the worst vertex by the reflected point, an expansion or a
// contraction of it, or shrinks the simplex.
void NelderMeadStep(Simplex& s, const MinMaxPoint& reflected, Extended reflectedValue,
                    const MinMaxPoint& centroid);

// Searches until the values of the simplex agree within RelConvTolerance of
// the best value and its vertices within RelConvTolerance of the best one,
// or MaxFunctionCalls is reached, but never before 5n calls.  The model is
// then solved once more at the best point.
void NelderMeadSearch(int n);

}  // namespace zol
