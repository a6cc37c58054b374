#include "solver/sparse_analysis.h"

#include <map>
#include <memory>
#include <new>
#include <tuple>

#include "core/global_reset.h"
#include "core/memory.h"
#include "solver/column_ordering.h"

namespace zol {

long SparseAnalysesMade = 0;

namespace {

struct KeptAnalysis {
  int first = 0, last = 0;
  std::unique_ptr<SparseAnalysis> analysis;
  // Where each row's elements end in analysis->elements.
  std::vector<std::size_t> rowEnd;
};

// By block and row range.
std::map<std::tuple<const BlockRec*, int, int>, KeptAnalysis> Kept;

void ResetSparseAnalyses() {
  Kept.clear();
  SparseAnalysesMade = 0;
}
ZOL_RESET_HOOK(ResetSparseAnalyses)

// The rows still hold exactly the elements, in the same places, that the
// analysis was made from.  Comparing costs one walk over the elements, which
// gathering the values needs anyway; no element is read through a kept
// pointer, so a structure rebuilt at the same addresses is compared safely.
bool StillMatches(const KeptAnalysis& kept, const BlockRec& block) {
  const SparseAnalysis& a = *kept.analysis;
  std::size_t k = 0;
  for (int r = kept.first; r <= kept.last; ++r) {
    for (const SparseMatrixRecordType* e = block.RowHead[r]; e; e = e->RowNext) {
      if (e->Col < kept.first || e->Col > kept.last) continue;
      if (k == a.elements.size() || a.elements[k] != e || a.elementCol[k] != e->Col) return false;
      ++k;
    }
    if (k != kept.rowEnd[r - kept.first]) return false;
  }
  return true;
}

void Analyse(KeptAnalysis& kept, const BlockRec& block) {
  const int first = kept.first;
  const int n = kept.last - first + 1;
  auto a = std::make_unique<SparseAnalysis>();
  a->n = n;
  a->rowLength.assign(n, 0);
  kept.rowEnd.assign(n, 0);
  std::vector<int> colLength(n, 0);
  for (int r = first; r <= kept.last; ++r) {
    for (SparseMatrixRecordType* e = block.RowHead[r]; e; e = e->RowNext) {
      if (e->Col < first || e->Col > kept.last) continue;
      a->elements.push_back(e);
      a->elementCol.push_back(e->Col);
      ++colLength[e->Col - first];
      ++a->rowLength[r - first];
    }
    kept.rowEnd[r - first] = a->elements.size();
  }

  a->colStart.assign(n + 1, 0);
  for (int j = 0; j < n; ++j) a->colStart[j + 1] = a->colStart[j] + colLength[j];
  std::vector<int> next(a->colStart.begin(), a->colStart.end() - 1);
  a->slot.resize(a->elements.size());
  a->rowIndex.resize(a->elements.size());
  std::size_t k = 0;
  for (int r = 0; r < n; ++r) {
    for (; k < kept.rowEnd[r]; ++k) {
      const int s = next[a->elementCol[k] - first]++;
      a->slot[k] = s;
      a->rowIndex[s] = r;
    }
  }
  a->columnOrder = FillReducingColumnOrder(a->colStart, a->rowIndex);
  kept.analysis = std::move(a);
}

}  // namespace

SparseAnalysis* AnalyseCurrentBlock() {
  const BlockRec& block = *CurrentBlock;
  const auto key = std::make_tuple(&block, int{block.RowStart}, int{block.RowStop});
  const auto found = Kept.find(key);
  if (found != Kept.end() && StillMatches(found->second, block))
    return found->second.analysis.get();

  if (!AllocationAllowed()) {
    ReportOutOfMemory();
    return nullptr;
  }
  try {
    KeptAnalysis& kept = Kept[key];
    kept.first = block.RowStart;
    kept.last = block.RowStop;
    Analyse(kept, block);
    ++SparseAnalysesMade;
    return kept.analysis.get();
  } catch (const std::bad_alloc&) {
    ForgetSparseAnalyses(&block);
    ReportOutOfMemory();
    return nullptr;
  }
}

void ForgetSparseAnalyses(const BlockRec* block) {
  std::erase_if(Kept,
                [block](const auto& entry) { return !block || std::get<0>(entry.first) == block; });
}

}  // namespace zol
