#include "solver/sparse_lu.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/error_state.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "solver/solver_state.h"
#include "solver/sparse_structure.h"

namespace zol {

namespace {

constexpr Extended SmallestPivot = 1E-20L;
constexpr Extended PivotThreshold = 0.1L;
constexpr int SingularHelpContext = 362;

using Element = SparseMatrixRecordType;

// The step at which each row and column was pivoted (0: not yet) and back.
struct PivotOrder {
  std::vector<std::int32_t> rowStep, stepRow, colStep, stepCol;
  std::vector<Element*> pivotAt;  // the pivot element of each step
};

struct PivotChoice {
  Element* element = nullptr;
  std::int32_t col = 0;  // 0: the row has no element in an unpivoted column
  Extended value = 0;
  Extended magnitude = 0;
};

// Rows waiting to be pivoted, in lists by their number of unpivoted entries.
class RowBuckets {
 public:
  bool Allocate(int rows, int counts) {
    return AllocateWorkArray(count_, rows + 1) && AllocateWorkArray(next_, rows + 1) &&
           AllocateWorkArray(prev_, rows + 1) && AllocateWorkArray(held_, rows + 1) &&
           AllocateWorkArray(head_, counts + 1);
  }
  int& Count(int row) { return count_[row]; }
  bool Holds(int row) const { return held_[row]; }
  int MaxCount() const { return static_cast<int>(head_.size()) - 1; }

  void Insert(int row, int count) {
    count_[row] = count;
    next_[row] = head_[count];
    prev_[row] = 0;
    if (head_[count]) prev_[head_[count]] = row;
    head_[count] = row;
    held_[row] = true;
    ++rows_held_;
    lowest_ = std::min(lowest_, count);
  }

  void Remove(int row) {
    if (prev_[row]) {
      next_[prev_[row]] = next_[row];
    } else {
      head_[count_[row]] = next_[row];
    }
    if (next_[row]) prev_[next_[row]] = prev_[row];
    held_[row] = false;
    --rows_held_;
  }

  // The row at the head of the lowest non-empty bucket, taken out; 0 when none.
  int TakeFewest() {
    if (rows_held_ == 0) return 0;
    while (!head_[lowest_]) ++lowest_;
    const int row = head_[lowest_];
    Remove(row);
    return row;
  }

 private:
  std::vector<int> count_, next_, prev_, head_;
  std::vector<char> held_;
  int rows_held_ = 0;
  int lowest_ = 0;
};

class Factoriser {
 public:
  Factoriser(BlockRec& block, PivotOrder& order)
      : block_(block), order_(order), first_(block.RowStart), last_(block.RowStop) {}

  bool Allocate() {
    return buckets_.Allocate(last_, std::max(last_, MaxVariables) + 3) &&
           AllocateWorkArray(colLength_, last_ + 1) &&
           AllocateWorkArray(entryAt_, std::max<int>(block_.NVarRefNo, last_) + 1) &&
           AllocateWorkArray(active_, last_ + 1);
  }

  void Run();

 private:
  bool Unpivoted(int col) const {
    return col >= first_ && col <= last_ && order_.colStep[col] == 0;
  }
  PivotChoice ChoosePivot(int row) const;
  void Eliminate(int pivotRow, int pivotCol, Extended pivot);
  void ReportSingular(int step, int number);

  BlockRec& block_;
  PivotOrder& order_;
  const int first_, last_;
  RowBuckets buckets_;
  std::vector<int> colLength_;  // elements in each column's list, fill-in included
  // The row being eliminated, spread out by column: its entries in the
  // columns that change (nullptr elsewhere), updated in place.
  std::vector<Element*> entryAt_;
  std::vector<std::pair<int, Extended>> pivotEntries_;
  std::vector<int> scattered_;  // the columns set in entryAt_
  // Each unpivoted row's entries in unpivoted columns, last in row-list
  // order first (a fill-in, made at the head of its row, goes to the back),
  // so the work on a row never walks past the columns already pivoted.
  std::vector<std::vector<Element*>> active_;
};

// Of the row's entries within 0.1 of its largest, the one in the shortest
// column, so that elimination creates little fill-in.
PivotChoice Factoriser::ChoosePivot(int row) const {
  const std::vector<Element*>& entries = active_[row];
  Extended largest = -1;
  for (const Element* e : entries) largest = std::max(largest, std::fabs(e->Value));
  PivotChoice choice;
  if (largest < 0) return choice;
  int shortest = 0;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    Element* e = *it;
    const Extended magnitude = std::fabs(e->Value);
    if (magnitude < PivotThreshold * largest) continue;
    if (choice.col == 0 || colLength_[e->Col] <= shortest) {
      shortest = colLength_[e->Col];
      choice = {e, e->Col, e->Value, magnitude};
    }
  }
  return choice;
}

// Subtracts multiples of the pivot row from every unpivoted row with an entry
// in the pivot column; the multiplier stays in that entry.  Each such row then
// moves to the bucket of its new count: one entry fewer (the pivot column) and
// one more for each fill-in.
void Factoriser::Eliminate(int pivotRow, int pivotCol, Extended pivot) {
  // The pivot row's entries in unpivoted columns, in row-list order; they do
  // not change while the other rows are eliminated.
  pivotEntries_.clear();
  const std::vector<Element*>& pivotRowEntries = active_[pivotRow];
  for (auto it = pivotRowEntries.rbegin(); it != pivotRowEntries.rend(); ++it) {
    if ((*it)->Col != pivotCol) pivotEntries_.push_back({(*it)->Col, (*it)->Value});
  }
  std::vector<Element*>().swap(active_[pivotRow]);
  for (Element* ce = block_.ColHead[pivotCol]; ce; ce = ce->ColNext) {
    const int q = ce->Row;
    if (q < first_ || q > last_ || order_.rowStep[q] != 0) continue;
    std::vector<Element*>& entries = active_[q];
    scattered_.clear();
    for (Element* e : entries) {
      entryAt_[e->Col] = e;
      scattered_.push_back(e->Col);
    }
    Element* lower = entryAt_[pivotCol];
    // The pivot column leaves the row's unpivoted entries (order kept).
    entries.erase(std::find(entries.begin(), entries.end(), lower));
    lower->Value /= pivot;
    const Extended multiplier = lower->Value;
    int fills = 0;
    for (const auto& [k, value] : pivotEntries_) {
      if (!entryAt_[k]) {
        entryAt_[k] = AddSparseElement(block_, q, k, 0, nullptr);
        entries.push_back(entryAt_[k]);
        scattered_.push_back(k);
        ++colLength_[k];
        ++fills;
      }
      entryAt_[k]->Value -= value * multiplier;
    }
    for (int k : scattered_) entryAt_[k] = nullptr;
    const int count = buckets_.Count(q) - 1 + fills;
    if (buckets_.Holds(q)) buckets_.Remove(q);
    buckets_.Insert(q, count);
  }
}

void Factoriser::ReportSingular(int step, int number) {
  const Element* first = block_.RowHead[step];
  block_.LastEqnHndl = first ? first->EqnHndl : nullptr;
  const std::string where = block_.IsMain() ? "" : " in " + block_.Name;
  if (number == ErrSingularEquation) {
    SetError(number, block_.IsMain() ? " " : where);
  } else {
    SetError(number, std::to_string(SolvingBlockNo) + where);
  }
  ErrorHelpContext = SingularHelpContext;
}

void Factoriser::Run() {
  // Nothing is pivoted yet: a row's count is its entries in the range, and
  // after the rebuild the range's columns list exactly the range's rows.
  for (int r = first_; r <= last_; ++r) {
    std::vector<Element*>& entries = active_[r];
    for (Element* e = block_.RowHead[r]; e; e = e->RowNext) {
      if (!Unpivoted(e->Col)) continue;
      entries.push_back(e);
      ++colLength_[e->Col];
    }
    std::reverse(entries.begin(), entries.end());
    buckets_.Insert(r, static_cast<int>(entries.size()));
  }

  PivotChoice choice;
  for (int step = first_; step <= last_ && ErrorState <= 0; ++step) {
    UI().ProcessMessages();
    int tries = last_;
    int row = 0;
    do {
      --tries;
      row = buckets_.TakeFewest();
      if (row == 0) {
        choice.col = 0;
        break;
      }
      choice = ChoosePivot(row);
      if (choice.col == 0) {
        int& count = buckets_.Count(row);
        count += 3;
        if (count >= first_ && count <= last_ && count <= buckets_.MaxCount()) {
          buckets_.Insert(row, count);
        }
      }
    } while (!(choice.col != 0 && choice.magnitude > SmallestPivot) && tries >= 0);

    if (choice.col == 0) {
      ReportSingular(step, first_ == last_ ? ErrSingularEquation : ErrInconsistentBlock);
      break;
    }
    order_.rowStep[row] = step;
    order_.stepRow[step] = row;
    const Element* stepRowHead = block_.RowHead[step];
    const bool fillInRow = stepRowHead && stepRowHead->EqnHndl == nullptr;
    if (choice.magnitude > SmallestPivot || (choice.magnitude != 0 && fillInRow)) {
      order_.colStep[choice.col] = step;
      order_.stepCol[step] = choice.col;
      order_.pivotAt[step] = choice.element;
      Eliminate(row, choice.col, choice.value);
    } else {
      ReportSingular(step, ErrInconsistentBlock);
    }
  }
  LastPivotMagnitude = choice.magnitude;
  LastFactorBlock = SolvingBlockNo;
}

// Rows and columns never pivoted take the free steps in ascending order.
void CompleteOrder(std::vector<std::int32_t>& itemStep, std::vector<std::int32_t>& stepItem,
                   int first, int last) {
  int next = first;
  std::vector<char> used(last + 1, 0);
  for (int i = first; i <= last; ++i) {
    if (itemStep[i] != 0) used[itemStep[i]] = 1;
  }
  for (int i = first; i <= last; ++i) {
    if (itemStep[i] != 0) continue;
    while (used[next]) ++next;
    itemStep[i] = next;
    used[next] = 1;
  }
  for (int i = first; i <= last; ++i) stepItem[itemStep[i]] = i;
}

// Leaves the reciprocal on each pivot and divides the rest of its U row by it.
void ScaleRowsByPivots(BlockRec& block, const PivotOrder& order) {
  for (int step = block.RowStart; step <= block.RowStop; ++step) {
    const int row = order.stepRow[step];
    Element* pivot = order.pivotAt[step];
    if (!pivot) continue;
    pivot->Value = 1 / pivot->Value;
    for (Element* e = block.RowHead[row]; e; e = e->RowNext) {
      if (order.colStep[e->Col] > step) e->Value *= pivot->Value;
    }
  }
}

bool FactorWithPivoting(PivotOrder& order) {
  BlockRec& block = *CurrentBlock;
  RebuildColumnLists();
  Factoriser factoriser(block, order);
  if (!factoriser.Allocate()) return false;
  factoriser.Run();
  if (ErrorState > 0) return false;
  CompleteOrder(order.rowStep, order.stepRow, block.RowStart, block.RowStop);
  CompleteOrder(order.colStep, order.stepCol, block.RowStart, block.RowStop);
  ScaleRowsByPivots(block, order);
  return true;
}

void PermuteVector(std::vector<Extended>& w, const std::vector<std::int32_t>& p) {
  std::vector<Extended> old;
  if (!AllocateWorkArray(old, w.size())) return;
  old = w;
  for (int i = CurrentBlock->RowStart; i <= CurrentBlock->RowStop; ++i) w[i] = old[p[i]];
}

// The substitutions run in pivot order: step k stands for row stepRow[k] and
// column stepCol[k], so w holds the right-hand side by step.  This does what
// renumbering the structure into pivot order and back would do, without
// touching every element twice.
void ForwardSubstitute(std::vector<Extended>& w, const PivotOrder& order) {
  for (int k = CurrentBlock->RowStart; k <= CurrentBlock->RowStop; ++k) {
    for (const Element* e = CurrentBlock->RowHead[order.stepRow[k]]; e; e = e->RowNext) {
      const int j = order.colStep[e->Col];
      if (j < k) w[k] -= w[j] * e->Value;
    }
  }
}

void ScaleByPivots(std::vector<Extended>& w, const PivotOrder& order) {
  for (int k = CurrentBlock->RowStart; k <= CurrentBlock->RowStop; ++k) {
    if (order.pivotAt[k]) w[k] *= order.pivotAt[k]->Value;
  }
}

void BackSubstitute(std::vector<Extended>& w, const PivotOrder& order) {
  for (int k = CurrentBlock->RowStop; k >= CurrentBlock->RowStart; --k) {
    for (const Element* e = CurrentBlock->RowHead[order.stepRow[k]]; e; e = e->RowNext) {
      const int j = order.colStep[e->Col];
      if (j > k) w[k] -= w[j] * e->Value;
    }
  }
}

}  // namespace

void SparseLUSolve(std::vector<Extended>& rhs) {
  BlockRec& block = *CurrentBlock;
  const int size = std::max<int>(block.NVarRefNo, block.RowStop) + 1;
  PivotOrder order;
  if (!AllocateWorkArray(order.rowStep, size) || !AllocateWorkArray(order.stepRow, size) ||
      !AllocateWorkArray(order.colStep, size) || !AllocateWorkArray(order.stepCol, size) ||
      !AllocateWorkArray(order.pivotAt, size)) {
    return;
  }
  PollUserInterrupt();
  if (ErrorState > 0 || !FactorWithPivoting(order)) return;

  PollUserInterrupt();
  PermuteVector(rhs, order.stepRow);
  ForwardSubstitute(rhs, order);
  PollUserInterrupt();
  ScaleByPivots(rhs, order);
  PollUserInterrupt();
  BackSubstitute(rhs, order);
  PollUserInterrupt();
  PermuteVector(rhs, order.colStep);
}

}  // namespace zol
