// The value of an integral term while the solver steps its integration
// variable, the trapezoid sum with its step control after each accepted
// step, and the check that an integral's limits are known.
#pragma once

#include <cstdint>

#include "core/integral_term.h"
#include "core/model.h"

namespace zol {

// Value that stands for an exact 0 (a result of 0 would look unset).
inline constexpr Extended ZeroIntegralValue = 1E-16L;

// Set while uncertainties are propagated when a table-form integral found
// its variable moved from the Parametric table's cell.
extern bool IntegrationVariableMoved;

// The integral at the present value of the term's variable: the sum up to
// the last accepted step plus the trapezoid to here.  The table form takes
// x from the Parametric table's cells of this run and the previous one;
// outside a table run it is error 43, a cell without an entered value error
// 71; both give -999.
Extended IntegralStep(IntegralTerm& term);

// After each accepted step: adds the step's trapezoid to the sum and, when a
// check is due, takes the step again in halves and grows, keeps or cuts the
// step of the variable's integral record (IntegralStepSettings), with
// Richardson extrapolation when it is set.
void AdvanceIntegralTerm(IntegralTerm& term);

// Error 484 when a limit or the step of the integral whose call ends the
// code (count elements) names an unknown that is solved in block's solver
// block or a later one.  Only with FormatInfo.ShowWarnings.
void CheckIntegralLimits(std::int32_t count, const std::int32_t* code, const BlockRec& block);

}  // namespace zol
