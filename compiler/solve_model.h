// The solve step that ends a successful set-up pass: count the degrees of
// freedom of the main program, then solve (single-unknown equations, limits,
// blocking, Newton), or start a minimisation, or report the unbalanced counts
// and offer the Debug window; afterwards the post-solve directives.  Also the
// reports of a failed set-up pass and of a failed solve.
#pragma once

#include <cstdint>
#include <string>

#include "core/model.h"
#include "core/model_status.h"

namespace zol {

// Solves the compiled model; the result is in ErrorState.
void SolveModel();

// Ends a failed set-up pass: reports ErrorState at the current statement.
void HandleSetUpError();

// Reports ErrorState at the equation CurrentBlock handled last.
void ReportEquationError();

// The message of a block that failed to solve without its closing "Show
// Residuals window?": what a run that asks nothing shows.
std::string WithoutResidualsQuestion(const std::string& text);

// Shows the error text and asks whether to show the Debug window; a
// Diagram button's run, which asks nothing, only shows the text and answers
// no.
bool DebugWindowWanted(const std::string& text);

}  // namespace zol
