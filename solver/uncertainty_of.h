// UNCERTAINTYOF(X): the uncertainty of a variable while a propagation runs.
#pragma once

namespace zol {

// Set when an equation asks UNCERTAINTYOF during a propagation: the
// propagation then solves once more at the end, so that such equations see
// the final uncertainties.
extern bool UncertaintyOfUsed;

}  // namespace zol
