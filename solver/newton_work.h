// What the Newton routines of one SolveEquations share: the right-hand side,
// the clamped flag and the clock of the time limit.  Solves nest (an equation
// that calls a Subprogram solves it inside its caller's solve), so each
// SolveEquations brings its own and puts the caller's back when it ends.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "core/model.h"
#include "core/types.h"
#include "solver/solve_summary.h"

namespace zol {

// An element of the Jacobian that gave a Newton step: its row, its column
// and its magnitude.
struct JacobianTerm {
  std::int32_t row;
  std::int32_t col;
  Extended magnitude;
};

// A Newton step as SolveNewtonStep found it.
struct StepKind {
  // More than 10 times the magnitude of a variable (at least 1).
  bool huge = false;
  // Along a direction in which the Jacobian is singular but for rounding:
  // its elements need change by less than 1E-12 to make it a null vector.
  bool singular = false;
  // Nonzero and clearly away from every null vector (1E-8 and more).
  bool resolved = false;
};

struct NewtonWork {
  // Indexed by row: the residuals into the LU solve and the Newton step back
  // (by column), then the change last made to each variable.
  std::vector<Extended> W;
  // A trial value was pulled back inside its variable's limits.
  bool clamped = false;
  // The residuals and the Jacobian's elements that gave the last Newton step.
  std::vector<Extended> stepResiduals;
  std::vector<JacobianTerm> jacobianTerms;
  // What SolveNewtonStep found about the last step.
  StepKind step;
  // A huge step along a singular direction threw the values, and no step
  // that the Jacobian resolves has followed: the values are not to be trusted
  // even where the residual test is met.
  bool thrown = false;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// The work of the solve that runs; a spare one outside any solve.
NewtonWork& ActiveWork();
// Makes work the active one and returns the one it replaces.
NewtonWork* SwapActiveWork(NewtonWork* work);

// The equation of row k: the first element of the row that has one; nullptr
// when there is none.
EquationRec* RowEquation(std::int32_t k);
// The variable of column k: the first element of the column with a nonzero
// VarNo; 0 when there is none.
std::int32_t ColumnVariable(std::int32_t k);
// Error 322: a row without an equation or a column without a variable.
void ReportInconsistentBlock();

// After variable varNo of column k changed from old: pulls it inside its
// limits (setting the clamped flag when it moved), keeps the change made in
// W[k] and the largest change in MaxChange.
void RecordVariableChange(std::int32_t k, std::int32_t varNo, Extended old);

// Solves the Newton step of the block into W (the residuals in, the step by
// column out, as SparseLUSolve) and notes its kind in the work.
void SolveNewtonStep();
// After the step was applied: a huge singular step sets the work's thrown
// flag, a resolved one clears it.
void NoteAppliedStep();
// Error 19 for the solver block being solved.
void ReportSingularStep();

// After a full Newton update: while the residual grew (or a value was
// clamped), moves every variable back by half of its last change, at most 7
// times; then loads W with the residuals for the next iteration.
void PullBackStep();

// After a singular Jacobian: up to 10 starts from random values until two in
// a row factorise; leaves the new Newton step in W.
void RestartFromRandomValues();

// The stop criteria of one iteration, after the step was noted.  Neither
// test counts while the values are thrown; the residual test does not count
// after a huge step (the next step confirms it), and met after a singular
// step it is error 19.
bool BlockHasConverged();
bool TimeLimitExceeded();
// The record of the block that just ended; blockStart is when it began.
BlockSolveSummary SummariseBlock(bool converged, int restarts,
                                 std::chrono::steady_clock::time_point blockStart);
// After a block that did not converge: error 57, 50 or 51 from its record.
void ReportNonConvergence(const BlockSolveSummary& summary);
// After a block that converged on a tiny change: warning 680 or 679.
void WarnAboutTinyChange();

}  // namespace zol
