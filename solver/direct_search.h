// The direct search of several independent variables: conjugate directions
// after Powell, each pass a line minimisation along every direction in turn,
// the net move of the pass then replacing the oldest direction.
#pragma once

#include <array>

#include "solver/minmax_run_state.h"

namespace zol {

// Columns 1..n of a direction set, each a point-sized vector.
using DirectionSet = std::array<MinMaxPoint, MaxIndependentVars + 1>;

// Column i becomes the i-th unit vector.
void ResetDirections(DirectionSet& directions, int n);

// Searches from SearchStartPoint() until a pass moves less than
// RelConvTolerance allows, a positive ErrorState or a stop request; the
// directions return to the unit vectors every n + 1 passes.  Leaves the model
// solved at BestPoint.
void DirectSearch(int n);

}  // namespace zol
