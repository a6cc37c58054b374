#include "solver/sparse_factorisation.h"

#include <cmath>
#include <new>

#include "core/memory.h"
#include "core/user_interface.h"
#include "solver/dense_lu.h"
#include "solver/pivot_choice.h"

namespace zol {

namespace {

// The factorisation goes dense once a column of L fills this share of the
// rows left, when at least DenseTailMinimum rows are left.
constexpr double DenseTailShare = 0.4;
constexpr int DenseTailMinimum = 64;

class Factoriser {
 public:
  Factoriser(const SparseAnalysis& analysis, LUFactors& factors)
      : a_(analysis), f_(factors), n_(analysis.n) {}

  bool Allocate() {
    return AllocateWorkArray(x_, n_) && AllocateWorkArray(reach_, n_) &&
           AllocateWorkArray(stack_, n_) && AllocateWorkArray(childAt_, n_) &&
           AllocateWorkArray(mark_, n_);
  }

  // Factorises the matrix with these values in the analysis's compressed
  // columns.  Returns the step whose column had no usable pivot, or -1.
  // Throws std::bad_alloc.
  int Run(const std::vector<Extended>& values);

  Extended LastMagnitude() const { return lastMagnitude_; }

 private:
  int Reach(int col, int stamp);
  void UpdateColumn(int col, int top, const std::vector<Extended>& values);
  int ChoosePivotRow(int diagonal, int top, Extended largest) const;
  int FactoriseTail(int tailStart, const std::vector<Extended>& values);

  const SparseAnalysis& a_;
  LUFactors& f_;
  const int n_;
  std::vector<Extended> x_;  // the column being made, by local row
  // Rows that can be nonzero in the column, from reach_[top] on: pivoted rows
  // before every row they update.
  std::vector<int> reach_;
  std::vector<int> stack_, childAt_, mark_;
  Extended lastMagnitude_ = 0;
};

// The rows reachable from the column's entries through the columns of L
// (depth first, without recursion); returns where the list starts in reach_.
int Factoriser::Reach(int col, int stamp) {
  int top = n_;
  for (int p = a_.colStart[col]; p < a_.colStart[col + 1]; ++p) {
    const int start = a_.rowIndex[p];
    if (mark_[start] == stamp) continue;
    int depth = 0;
    stack_[0] = start;
    while (depth >= 0) {
      const int row = stack_[depth];
      const int step = f_.rowStep[row];
      if (mark_[row] != stamp) {
        mark_[row] = stamp;
        childAt_[depth] = step < 0 ? 0 : f_.lowerStart[step];
      }
      const int end = step < 0 ? 0 : f_.lowerStart[step + 1];
      bool descended = false;
      for (int q = childAt_[depth]; q < end; ++q) {
        const int child = f_.lowerRow[q];
        if (mark_[child] == stamp) continue;
        childAt_[depth] = q + 1;
        stack_[++depth] = child;
        descended = true;
        break;
      }
      if (!descended) {
        --depth;
        reach_[--top] = row;
      }
    }
  }
  return top;
}

// x_ := the column's values less what the pivoted rows take out of it.
void Factoriser::UpdateColumn(int col, int top, const std::vector<Extended>& values) {
  for (int p = a_.colStart[col]; p < a_.colStart[col + 1]; ++p) x_[a_.rowIndex[p]] += values[p];
  for (int t = top; t < n_; ++t) {
    const int step = f_.rowStep[reach_[t]];
    if (step < 0) continue;
    const Extended u = x_[reach_[t]];
    if (u == 0) continue;
    for (int q = f_.lowerStart[step]; q < f_.lowerStart[step + 1]; ++q) {
      x_[f_.lowerRow[q]] -= f_.lowerValue[q] * u;
    }
  }
}

// The diagonal is the equation the blocking gave the column's variable.
int Factoriser::ChoosePivotRow(int diagonal, int top, Extended largest) const {
  PivotChoice choice(largest);
  if (f_.rowStep[diagonal] < 0 && choice.Acceptable(std::fabs(x_[diagonal]))) return diagonal;
  for (int t = top; t < n_; ++t) {
    const int row = reach_[t];
    if (f_.rowStep[row] < 0) choice.Consider(row, std::fabs(x_[row]), a_.rowLength[row]);
  }
  return choice.Row();
}

// Steps tailStart..n-1: every column left is brought up to date by the
// sparse columns of L, its rows not yet pivoted go into the dense block, and
// the block is factorised.
int Factoriser::FactoriseTail(int tailStart, const std::vector<Extended>& values) {
  DenseLU& tail = f_.tail;
  const int m = n_ - tailStart;
  f_.tailStart = tailStart;
  // Each row not yet pivoted gets a place in the block (tailIndex), and back.
  std::vector<int> tailIndex(n_), tailRow, preferredRow(m, -1), rowLength;
  for (int row = 0; row < n_; ++row) {
    tailIndex[row] = -1;
    if (f_.rowStep[row] >= 0) continue;
    tailIndex[row] = static_cast<int>(tailRow.size());
    tailRow.push_back(row);
    rowLength.push_back(a_.rowLength[row]);
  }
  tail.m = m;
  tail.a.assign(static_cast<std::size_t>(m) * m, 0);
  for (int j = 0; j < m; ++j) {
    UI().ProcessMessages();
    const int k = tailStart + j;
    const int col = a_.columnOrder[k];
    preferredRow[j] = tailIndex[col];
    const int top = Reach(col, k);
    UpdateColumn(col, top, values);
    for (int t = top; t < n_; ++t) {
      const int row = reach_[t];
      const Extended v = x_[row];
      x_[row] = 0;
      if (v == 0) continue;
      if (f_.rowStep[row] >= 0) {
        f_.upperStep.push_back(f_.rowStep[row]);
        f_.upperValue.push_back(v);
      } else {
        tail.At(tailIndex[row], j) = v;
      }
    }
    f_.upperStart.push_back(static_cast<int>(f_.upperStep.size()));
  }

  const int failed = FactoriseDense(tail, preferredRow, rowLength, lastMagnitude_);
  if (failed >= 0) return tailStart + failed;
  for (int i = 0; i < m; ++i) {
    const int row = tailRow[tail.rowAt[i]];
    f_.rowStep[row] = tailStart + i;
    f_.stepRow[tailStart + i] = row;
    f_.pivot[tailStart + i] = tail.At(i, i);
  }
  return -1;
}

int Factoriser::Run(const std::vector<Extended>& values) {
  f_.Clear(n_);
  for (int row = 0; row < n_; ++row) mark_[row] = -1;
  for (int k = 0; k < n_; ++k) {
    UI().ProcessMessages();
    const int col = a_.columnOrder[k];
    const int top = Reach(col, k);
    UpdateColumn(col, top, values);
    Extended largest = 0;
    for (int t = top; t < n_; ++t) {
      if (f_.rowStep[reach_[t]] < 0) largest = std::max(largest, std::fabs(x_[reach_[t]]));
    }
    lastMagnitude_ = largest;
    if (largest <= SmallestPivot) return k;
    const int pivotRow = ChoosePivotRow(col, top, largest);
    const Extended pivot = x_[pivotRow];
    lastMagnitude_ = std::fabs(pivot);

    for (int t = top; t < n_; ++t) {
      const int row = reach_[t];
      const Extended v = x_[row];
      x_[row] = 0;
      if (v == 0 || row == pivotRow) continue;
      if (f_.rowStep[row] >= 0) {
        f_.upperStep.push_back(f_.rowStep[row]);
        f_.upperValue.push_back(v);
      } else {
        f_.lowerRow.push_back(row);
        f_.lowerValue.push_back(v / pivot);
      }
    }
    const int lowerLength = static_cast<int>(f_.lowerRow.size()) - f_.lowerStart.back();
    f_.upperStart.push_back(static_cast<int>(f_.upperStep.size()));
    f_.lowerStart.push_back(static_cast<int>(f_.lowerRow.size()));
    f_.pivot[k] = pivot;
    f_.rowStep[pivotRow] = k;
    f_.stepRow[k] = pivotRow;

    const int left = n_ - k - 1;
    if (left >= DenseTailMinimum && lowerLength >= DenseTailShare * left) {
      const int failed = FactoriseTail(k + 1, values);
      if (failed >= 0) return failed;
      break;
    }
  }
  for (int& row : f_.lowerRow) row = f_.rowStep[row];
  return -1;
}

}  // namespace

int FactoriseInOrder(SparseAnalysis& analysis, const std::vector<Extended>& values,
                     Extended& lastMagnitude) {
  Factoriser factoriser(analysis, analysis.factors);
  if (!factoriser.Allocate()) return -1;
  int failedStep = -1;
  try {
    failedStep = factoriser.Run(values);
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory();
    return -1;
  }
  lastMagnitude = factoriser.LastMagnitude();
  return failedStep;
}

}  // namespace zol
