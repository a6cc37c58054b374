// The solve step that ends a successful set-up pass: count the degrees of
// freedom of the main program, then solve (single-unknown equations, limits,
// blocking, Newton), or start a minimisation, or report the unbalanced counts
// and offer the Debug window; afterwards the post-solve directives.  Also the
// reports of a failed set-up pass and of a failed solve.
#pragma once

#include <cstdint>

#include "core/model.h"
#include "core/model_status.h"

namespace zol {

// Solves the compiled model; the result is in ErrorState.
void SolveModel();

// Ends a failed set-up pass: reports ErrorState at the current statement.
void HandleSetUpError();

// Reports ErrorState at the equation CurrentBlock handled last.
void ReportEquationError();

}  // namespace zol
