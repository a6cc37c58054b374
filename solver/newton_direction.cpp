// The Newton step of a solver block and what its direction says.  A Jacobian
// that is singular but for rounding (x = 2*y + 1 with 3*x = 6*y + 1) still
// factorises, and its step throws the values along the near-null direction
// to 1E13 and beyond, where the relative residual, scaled by the inflated
// values, looks small.  Such a step is told by how its terms cancel: row i of
// J d = r adds terms J_ij d_j of far larger magnitude than their sum r_i.
// The largest ratio |r_i| / sum_j |J_ij d_j| over the rows is the smallest
// relative change of the Jacobian's elements that makes d an exact null
// vector; it does not depend on the scaling of rows or columns.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/error_state.h"
#include "solver/newton_work.h"
#include "solver/solver_state.h"
#include "solver/sparse_lu.h"

namespace zol {

namespace {

// A step more than this many times the magnitude of a variable (at least 1).
constexpr Extended HugeRelativeStep = 10;
// A step that becomes a null vector when the Jacobian's elements change by
// less than this fraction follows a direction that the Jacobian does not
// resolve: forward differences over a relative step of 1E-5 leave each
// element uncertain by about 1E-14 of the terms from rounding alone.
constexpr Extended SingularStepError = 1E-12L;
// A step this far from every null vector shows the Jacobian in control again.
// Once the values are thrown far, rounding noise in the residuals still
// gives steps partly along the null direction (errors near 1E-11).
constexpr Extended ResolvedStepError = 1E-8L;
constexpr int SingularBlockError = 19;
constexpr int SingularHelpContext = 362;

// The largest component of the step in W relative to its variable.
Extended RelativeStep(const std::vector<Extended>& w) {
  const BlockRec& block = *CurrentBlock;
  Extended largest = 0;
  for (std::int32_t k = block.RowStart; k <= block.RowStop; ++k) {
    const std::int32_t varNo = ColumnVariable(k);
    if (varNo == 0) continue;
    const Extended magnitude = std::max(std::fabs(block.Variable[varNo]->Value), Extended{1});
    largest = std::max(largest, std::fabs(w[k]) / magnitude);
  }
  return largest;
}

// How nearly the step in W is a null vector of the Jacobian kept before the
// factorisation (see the top of the file); infinity for a step of zero.
Extended NullVectorError(const NewtonWork& work, const std::vector<Extended>& w) {
  const BlockRec& block = *CurrentBlock;
  std::vector<Extended> termSum(work.stepResiduals.size(), 0);
  for (const JacobianTerm& t : work.jacobianTerms) {
    if (t.col >= block.RowStart && t.col <= block.RowStop) {
      termSum[t.row - block.RowStart] += t.magnitude * std::fabs(w[t.col]);
    }
  }
  Extended largest = -1;
  for (std::size_t i = 0; i < termSum.size(); ++i) {
    if (termSum[i] > 0) largest = std::max(largest, std::fabs(work.stepResiduals[i]) / termSum[i]);
  }
  return largest >= 0 ? largest : std::numeric_limits<Extended>::infinity();
}

}  // namespace

void SolveNewtonStep() {
  const BlockRec& block = *CurrentBlock;
  NewtonWork& work = ActiveWork();
  std::vector<Extended>& w = work.W;
  work.step = {};

  // The factorisation works in place: keep what the measure needs first.
  work.stepResiduals.assign(w.begin() + block.RowStart, w.begin() + block.RowStop + 1);
  work.jacobianTerms.clear();
  // Sized once: growing by doubling would touch twice the memory.
  std::size_t nonzeros = 0;
  for (std::int32_t row = block.RowStart; row <= block.RowStop; ++row) {
    for (const SparseMatrixRecordType* e = block.RowHead[row]; e; e = e->RowNext)
      nonzeros += e->Value != 0;
  }
  work.jacobianTerms.reserve(nonzeros);
  for (std::int32_t row = block.RowStart; row <= block.RowStop; ++row) {
    for (const SparseMatrixRecordType* e = block.RowHead[row]; e; e = e->RowNext) {
      if (e->Value != 0) work.jacobianTerms.push_back({row, e->Col, std::fabs(e->Value)});
    }
  }

  SparseLUSolve(w);
  if (ErrorState > 0) return;
  const Extended relative = RelativeStep(w);
  const Extended nullError = NullVectorError(work, w);
  work.step.huge = relative > HugeRelativeStep;
  work.step.singular = nullError < SingularStepError;
  work.step.resolved = nullError >= ResolvedStepError && std::isfinite(nullError);
}

void NoteAppliedStep() {
  NewtonWork& work = ActiveWork();
  if (work.step.huge && work.step.singular) {
    work.thrown = true;
  } else if (work.step.resolved) {
    work.thrown = false;
  }
}

void ReportSingularStep() {
  BlockRec& block = *CurrentBlock;
  std::string where = std::to_string(SolvingBlockNo);
  if (!block.IsMain()) where += " in " + block.Name;
  SetError(SingularBlockError, where);
  ErrorHelpContext = SingularHelpContext;
  block.LastEqnHndl = nullptr;
}

}  // namespace zol
