/*
 * Rebuilds the per-variable integral records of CurrentBlock, which must be set, and tests them
 * for overlapping block ranges. Both counting entry points begin with Recount, which walks the
 * equations' term chains and registers a variable the first time a term names it.
 * FindIntegralVariable searches only the registered records, so it also works halfway through that
 * rebuild.
 */
#include "core/integral_records.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/integral_term.h"
#include "core/message_ids.h"
#include "core/model.h"

namespace zol {

namespace {

// Counts the terms into the records; false after error 316.
bool Recount(std::int32_t& terms) {
  BlockRec& block = *CurrentBlock;
  block.NEqnIntegralVars = 0;
  for (int k = 1; k <= MaxIntegrals; ++k) block.IntegralInfo[k].NTerms = 0;
  terms = 0;
  for (EquationRec* eqn = block.FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    for (IntegralTerm* term = eqn->FirstIntegral; term; term = term->Next) {
      if (term->TableForm) continue;
      terms += 1;
      std::int32_t k = 0;
      if (!FindIntegralVariable(term->VarNo, k)) {
        if (block.NEqnIntegralVars == MaxIntegrals) {
          if (SetErrorIfNone(ErrIntegrationVariableLimit))
            SetErrorArg(1, std::to_string(MaxIntegrals));
          // Emptying the count makes later lookups find nothing instead of a partial set;
          // CountIntegrals then gives a count of 0 but still answers the terms seen so far.
          block.NEqnIntegralVars = 0;
          return false;
        }
        k = ++block.NEqnIntegralVars;
        block.IntegralInfo[k].IntVarNo = term->VarNo;
      }
      term->Index = ++block.IntegralInfo[k].NTerms;
    }
  }
  return true;
}

struct BlockRange {
  std::int32_t First = 0;
  std::int32_t Last = 0;
  bool Holds(std::int32_t b) const { return b >= First && b <= Last; }
};

}  // namespace

std::int32_t CountIntegrals(std::int32_t& count) {
  std::int32_t terms = 0;
  Recount(terms);
  count = CurrentBlock->NEqnIntegralVars;
  return terms;
}

bool CheckIntegralVariableRanges() {
  std::int32_t terms = 0;
  if (!Recount(terms)) return false;
  BlockRec& block = *CurrentBlock;
  const int n = block.NEqnIntegralVars;
  std::vector<BlockRange> ranges(n + 1);
  for (int k = 1; k <= n; ++k) {
    // The range stored in the record is the starting point; the equations below can widen it but
    // not shrink it.
    ranges[k] = {block.IntegralInfo[k].FirstIntBlock, block.IntegralInfo[k].LastIntBlock};
  }
  for (const EquationRec* eqn = block.FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    for (const IntegralTerm* term = eqn->FirstIntegral; term; term = term->Next) {
      std::int32_t k = 0;
      if (term->TableForm || !FindIntegralVariable(term->VarNo, k)) continue;
      ranges[k].First = std::min(ranges[k].First, eqn->Block);
      ranges[k].Last = std::max(ranges[k].Last, eqn->Block);
    }
  }
  for (int i = 1; i <= n; ++i) {
    // A variable with a single term starts no comparison, but it is still compared as j against
    // those with several.
    if (block.IntegralInfo[i].NTerms <= 1) continue;
    for (int j = 1; j <= n; ++j) {
      if (j == i) continue;
      // Two ranges overlap when one holds the other's first block: 2 to 5 and 4 to 7 meet because
      // 4 lies in the first.
      if (ranges[i].Holds(ranges[j].First) || ranges[j].Holds(ranges[i].First)) {
        SetErrorIfNone(ErrIntegrationVariableRepeated);
        return false;
      }
    }
  }
  return true;
}

bool FindIntegralVariable(std::int32_t varNo, std::int32_t& recordNo) {
  const BlockRec& block = *CurrentBlock;
  for (int k = 1; k <= block.NEqnIntegralVars && k <= MaxIntegrals; ++k) {
    if (block.IntegralInfo[k].IntVarNo == varNo) {
      recordNo = k;
      return true;
    }
  }
  recordNo = 0;
  return false;
}

}  // namespace zol
