// The values shown stay across a compile that only prepares a dialog: each
// variable's value is noted by block and name, and put back when the holder
// goes, with the solved state unless only the values are kept.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "core/model.h"
#include "core/model_status.h"

namespace zol {

class KeptSolution {
 public:
  enum class Keep { ValuesAndSolvedState, ValuesOnly };

  explicit KeptSolution(Keep keep = Keep::ValuesAndSolvedState)
      : keepSolved_(keep == Keep::ValuesAndSolvedState), solved_(SolveSucceeded) {
    for (std::size_t b = 0; b < BlockList.size(); ++b) {
      const BlockRec* block = BlockList[b];
      if (block == nullptr) continue;
      for (int n = 1; n <= block->NVars && n < static_cast<int>(block->Variable.size()); ++n)
        if (const VariableRec* v = block->Variable[n]) values_[{b, v->Name}] = v->Value;
    }
  }
  ~KeptSolution() {
    for (std::size_t b = 0; b < BlockList.size(); ++b) {
      BlockRec* block = BlockList[b];
      if (block == nullptr) continue;
      for (int n = 1; n <= block->NVars && n < static_cast<int>(block->Variable.size()); ++n) {
        VariableRec* v = block->Variable[n];
        if (v == nullptr) continue;
        const auto kept = values_.find({b, v->Name});
        if (kept != values_.end()) v->Value = kept->second;
      }
    }
    if (keepSolved_) SolveSucceeded = solved_;
  }
  KeptSolution(const KeptSolution&) = delete;
  KeptSolution& operator=(const KeptSolution&) = delete;

 private:
  bool keepSolved_;
  bool solved_;
  std::map<std::pair<std::size_t, std::string>, Extended> values_;
};

}  // namespace zol
