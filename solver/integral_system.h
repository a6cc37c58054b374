// Integral equations: the blocked system of a block with INTEGRAL terms is
// solved again and again while each integration variable steps from its
// lower to its upper limit, and after each step every term adds the step's
// trapezoid.  Integrals over one variable may run inside the steps of another.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zol {

// The most steps an integral takes from its lower to its upper limit (at
// microseconds a step, about a minute).  The step settings are fractions of
// that range, so none lies below the inverse.
inline constexpr Extended MaxIntegralSteps = 1E7L;

// The integral path of SolveEquations for CurrentBlock.
void SolveIntegralSystem();

// Steps the variable of record d (1-based) from its lower to its upper limit,
// solving the solver blocks first..LastIntBlock at every value; an integral
// nested inside runs completely at every step.
void IntegrateVariable(std::int32_t d, std::int32_t first);

// Records with equal FirstIntBlock: the one whose blocks span more comes
// first, so that it encloses the others.  Records otherwise follow their
// FirstIntBlock.  IntegralOrder entries move with their records.
void OrderIntegralRecords();

// Runs AdvanceIntegralTerm on, or clears, every term of CurrentBlock over
// variable varNo (the table form excluded).
void AdvanceTerms(std::int32_t varNo);
void ClearTerms(std::int32_t varNo);

}  // namespace zol
