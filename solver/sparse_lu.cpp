/*
 * Solves the current block's linear system by gathering the elements' values into the compressed
 * columns of a kept analysis, factorising them there and running forward and back substitution on
 * the right-hand side. ErrorState is tested between these stages. Only the last loop of Substitute
 * writes to rhs, so a failed solve leaves it untouched.
 */
#include "solver/sparse_lu.h"

#include <string>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/user_interrupt.h"
#include "solver/solver_state.h"
#include "solver/sparse_analysis.h"
#include "solver/sparse_factorisation.h"

namespace zol {

std::size_t LastFactorEntries = 0;

namespace {

constexpr int SingularHelpContext = 362;

void ResetSparseLU() { LastFactorEntries = 0; }
ZOL_RESET_HOOK(ResetSparseLU)

// Error 55 or 19, highlighting the equation of the row: the diagonal of the
// column that found no pivot, that is the equation the blocking gave the
// column's variable.
void ReportSingular(BlockRec& block, int row) {
  const SparseMatrixRecordType* first = block.RowHead[row];
  block.LastEqnHndl = first ? first->EqnHndl : nullptr;
  const std::string where = block.IsMain() ? "" : " in " + block.Name;
  if (block.RowStart == block.RowStop) {
    SetError(ErrSingularEquation, block.IsMain() ? " " : where);
  } else {
    SetError(ErrInconsistentBlock, std::to_string(SolvingBlockNo) + where);
  }
  ErrorHelpContext = SingularHelpContext;
}

// Solves L U z = P b in pivot order and puts z back by column.
void Substitute(const LUFactors& f, const std::vector<int>& columnOrder, std::vector<Extended>& rhs,
                std::vector<Extended>& c) {
  const int first = CurrentBlock->RowStart;
  const int n = static_cast<int>(c.size());
  const int t0 = f.tailStart;
  for (int k = 0; k < n; ++k) c[k] = rhs[first + f.stepRow[k]];
  // L's unit diagonal is not stored, so nothing is divided here. The factorisation ends by
  // renumbering lowerRow from rows to steps, which is why it can index c directly.
  for (int k = 0; k < t0; ++k) {
    const Extended ck = c[k];
    if (ck == 0) continue;
    for (int q = f.lowerStart[k]; q < f.lowerStart[k + 1]; ++q)
      c[f.lowerRow[q]] -= f.lowerValue[q] * ck;
  }
  for (int j = 0; j < f.tail.m; ++j) {
    const Extended cj = c[t0 + j];
    if (cj == 0) continue;
    for (int i = j + 1; i < f.tail.m; ++i) c[t0 + i] -= f.tail.At(i, j) * cj;
  }
  PollUserInterrupt();
  for (int k = n - 1; k >= 0; --k) {
    const Extended zk = c[k] /= f.pivot[k];
    if (zk == 0) continue;
    // For k below t0 the bound k - t0 is not positive and this loop does nothing. A tail column
    // keeps its upper entries of tail steps in the dense block and those of earlier steps in the
    // sparse arrays.
    for (int i = 0; i < k - t0; ++i) c[t0 + i] -= f.tail.At(i, k - t0) * zk;
    for (int q = f.upperStart[k]; q < f.upperStart[k + 1]; ++q)
      c[f.upperStep[q]] -= f.upperValue[q] * zk;
  }
  PollUserInterrupt();
  // With first = 5 and columnOrder = {2, 0, 1}, c[0] goes to rhs[7], c[1] to rhs[5] and c[2] to
  // rhs[6].
  for (int k = 0; k < n; ++k) rhs[first + columnOrder[k]] = c[k];
}

}  // namespace

void SparseLUSolve(std::vector<Extended>& rhs) {
  BlockRec& block = *CurrentBlock;
  PollUserInterrupt();
  if (ErrorState > 0) return;
  SparseAnalysis* analysis = AnalyseCurrentBlock();
  if (!analysis) return;

  std::vector<Extended> values, work;
  if (!AllocateWorkArray(values, analysis->rowIndex.size()) ||
      !AllocateWorkArray(work, analysis->n)) {
    return;
  }
  for (std::size_t k = 0; k < analysis->elements.size(); ++k) {
    // Each element has a slot of its own; two at the same row and column are summed later, when
    // the factorisation loads the column.
    values[analysis->slot[k]] += analysis->elements[k]->Value;
  }
  Extended lastMagnitude = 0;
  const int failedStep = FactoriseInOrder(*analysis, values, lastMagnitude);
  // FactoriseInOrder returns -1 both on success and when memory runs out, so ErrorState has to be
  // tested before failedStep is read.
  if (ErrorState > 0) return;
  LastPivotMagnitude = lastMagnitude;
  LastFactorBlock = SolvingBlockNo;
  if (failedStep >= 0) {
    ReportSingular(block, block.RowStart + analysis->columnOrder[failedStep]);
    return;
  }
  const LUFactors& factors = analysis->factors;
  // The dense block counts in full, its pivots included; tailStart adds one pivot for each sparse
  // step.
  LastFactorEntries = factors.lowerRow.size() + factors.upperStep.size() + factors.tail.a.size() +
                      static_cast<std::size_t>(factors.tailStart);

  PollUserInterrupt();
  Substitute(factors, analysis->columnOrder, rhs, work);
}

}  // namespace zol
