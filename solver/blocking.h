// Ordering the equations that remain after the single-unknown pass into solver
// blocks.  Each program block's equations and unknowns become the rows and
// columns of a sparse structure; every equation is given an output variable
// (a zero-free diagonal), and the strongly connected components of the result,
// in dependency order, are the solver blocks: block b occupies rows and
// columns StartElem[b-1]+1..StartElem[b], and the matrix is block lower
// triangular.
#pragma once

#include <vector>

#include "core/model.h"

namespace zol {

// Blocks the given program block (making it current), or with nullptr every
// block that has a sparse structure, leaving the main block current.
// Errors: 26 (more than 12000 unknowns), 307 (inconsistent equation set), 75.
void BlockEquations(BlockRec* block);

// The output assignment step on its own, over CurrentBlock's row positions
// 1..n: position i receives, by row swaps along augmenting paths, a row with
// an element in column i; where no path exists failed[i] is set (n + 1
// entries, cleared by the caller).
void AssignOutputs(int n, std::vector<char>& failed);

}  // namespace zol
