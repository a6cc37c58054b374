// The compiler's side of the tables' links to the model: stored tables find
// or make their columns' variables, and a saved Lookup table marks the
// equations that read Lookup tables so that the next set-up compiles them
// again.
#include "compiler/table_model_links.h"

#include <algorithm>

#include "compiler/equation_records.h"
#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "tables/table_model_links.h"

namespace zol {

namespace {

// The postfix codes of the lookup-table operations.
constexpr std::int32_t FirstLookupCode = 244;
constexpr std::int32_t LastLookupCode = 246;

class CompilerTableLinks : public TableModelLinks {
 public:
  std::int32_t FindOrAddMainVariable(const std::string& name) override {
    BlockRec* const block = CurrentBlock;
    CurrentBlock = MainBlock;
    std::int32_t n = FindOrAddVariable(name, -1, -1);
    if (n <= 0 && ErrorState == 0) {
      CreateVariable(name);
      n = MainBlock->NVars;
    }
    CurrentBlock = block;
    return ErrorState > 0 ? 0 : n;
  }

  MainVariablesMark MarkMainVariables() override {
    if (!MainBlock) return {};
    return {MainBlock->NVars, MainBlock->NVarRefNo};
  }

  void RestoreMainVariables(const MainVariablesMark& mark) override {
    BlockRec* const block = MainBlock;
    if (!block) return;
    for (std::int32_t n = block->NVarRefNo; n > mark.referenced; --n) {
      const SmallInt v = block->VarRefNo[n];
      if (v >= 1 && v <= block->NVars && block->Variable[v]) block->Variable[v]->InUse = 0;
    }
    block->NVarRefNo =
        static_cast<SmallInt>(std::min<std::int32_t>(block->NVarRefNo, mark.referenced));
    // Removed slots stay taken, so the probe runs of the other names hold.
    for (std::int32_t v = block->NVars; v > mark.variables; --v)
      if (block->Variable[v]) RemoveVariableFromHash(*block, v);
    if (block->NVars > mark.variables) {
      block->NVars = static_cast<SmallInt>(mark.variables);
      block->Variable.resize(mark.variables + 1);
    }
  }

  void MarkLookupEquations() override {
    if (!CurrentBlock) return;
    for (EquationRec* eqn = CurrentBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
      if (eqn->PEqn.empty()) continue;
      for (std::int32_t code : eqn->PolArray) {
        if (code < FirstLookupCode || code > LastLookupCode) continue;
        MarkEquationText(eqn);
        break;
      }
    }
  }
};

CompilerTableLinks Links;

}  // namespace

void RegisterTableModelLinks() { SetTableModelLinks(&Links); }

}  // namespace zol
