// The one evaluator of the real fluids' residual parts: sums a table of
// terms in table order and gives, on request, the value and the two first
// derivatives, sharing the powers and exponentials between them.
#pragma once

#include <span>

#include "core/types.h"
#include "properties/helmholtz/iapws95_terms.h"
#include "properties/helmholtz/real_fluid_tables.h"

namespace zol {

// alphar and its derivatives by delta and by tau (WantValue, WantDelta,
// WantTau of wanted) at the equation's own tau and delta; the other members
// stay 0.
HelmholtzTerms SumResidualTerms(std::span<const ResidualTerm> terms, Extended tau, Extended delta,
                                unsigned wanted);

}  // namespace zol
