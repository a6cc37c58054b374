// The Newton block solver: solves the blocked system of CurrentBlock one
// solver block after another, each by Newton iterations on a forward-
// difference Jacobian held in the block's sparse structure, with the sparse
// LU solve, a step pulled back while the residual grows, every trial value
// kept inside the variable's limits, and restarts from random values after a
// singular Jacobian.
#pragma once

#include <cstdint>

#include "core/model.h"
#include "core/program_flags.h"  // MinMaxActive, UncertaintyActive
#include "core/types.h"
#include "core/variable_services.h"  // InJacobian, TraceCount
#include "solver/solver_state.h"     // SolutionValid

namespace zol {

// A value whose magnitude is at most this counts as zero for the difference
// step.  1E-99 at the start of every SolveEquations; the restarts after a
// singular Jacobian raise it to 1E-16 and then 1E-6 for the rest of the solve.
extern Extended JacobianZeroThreshold;
// The last block solved converged.
extern bool BlockConverged;
// A solver gave up on a block or an equation.
extern bool ConvergenceFailed;
// Raised around each Jacobian pass; while above 0 an empty Lookup cell reads as 0.
extern std::int32_t JacobianDepth;

// Derivative of the equation's residual with respect to variable varNo,
// taken against the equation's stored Res.  -999 when an evaluation failed
// (the error stays).
Extended JacobianElement(std::int32_t varNo, EquationRec* equation);

// Fills the Value of every element of the rows RowStart..RowStop.
void ComputeJacobian();

// Evaluates the equation of every row RowStart..RowStop into its Res, keeps
// the relative residual of largest magnitude in MaxRes and, with store, puts
// each residual into the right-hand side of the current solve.
void BlockResiduals(bool store);

// Newton iterations for solver block b over RowStart..RowStop.
void SolveBlock(std::int32_t b);

// Solves the solver blocks numbered first..last in order (-1..32766: all).
void SolveBlockRange(std::int32_t first, std::int32_t last);

// The whole solve of CurrentBlock after blocking.
void SolveEquations();

// MaxRes := the Res of largest magnitude over all equations of CurrentBlock.
void BlockMaxResidual();

}  // namespace zol
