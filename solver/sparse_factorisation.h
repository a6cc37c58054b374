// Factorising a solver block's Jacobian in the column order of its analysis:
// left-looking elimination, in which each column is brought up to date by the
// columns of L already made (a sparse triangular solve that touches only the
// entries that can be nonzero) and then takes its pivot by threshold
// pivoting from the rows not yet pivoted.  Once the columns come out nearly
// full, the rest of the matrix is gathered into a dense block and factorised
// there.
#pragma once

#include <vector>

#include "core/types.h"
#include "solver/sparse_analysis.h"

namespace zol {

// Factorises the matrix whose values lie in the analysis's compressed columns
// into analysis.factors.  Returns the step whose column had no usable pivot,
// or -1; lastMagnitude gets the magnitude of the last pivot (or of the
// largest candidate of that column).  When memory runs out, ErrorState is 75.
int FactoriseInOrder(SparseAnalysis& analysis, const std::vector<Extended>& values,
                     Extended& lastMagnitude);

}  // namespace zol
