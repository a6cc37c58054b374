// Builds a program block's unknowns and equations straight from the variables
// each equation uses, so blocking can be tested and measured without the
// compiler: equation k's code pushes its variables and ends.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"

namespace zol::test {

// Makes variables 1..unknowns of block (the main block by default) unknowns
// with reference numbers equal to their variable numbers.
inline void AddUnknowns(int unknowns, BlockRec* block = nullptr) {
  if (!block) block = MainBlock;
  for (int v = 1; v <= unknowns; ++v) {
    auto* var = new VariableRec;
    var->Name = "X" + std::to_string(v);
    var->UCName = var->Name;
    block->Variable.push_back(std::unique_ptr<VariableRec>(var));
    const int number = static_cast<int>(block->Variable.size()) - 1;
    block->VarRefNo[++block->NVarRefNo] = static_cast<SmallInt>(number);
    var->InUse = block->NVarRefNo;
  }
  block->NVars = static_cast<SmallInt>(block->Variable.size() - 1);
}

// Appends an equation that uses the given variables (in that order).
inline EquationRec* AddEquation(const std::vector<int>& vars, BlockRec* block = nullptr) {
  if (!block) block = MainBlock;
  auto* eqn = new EquationRec;
  for (size_t k = 0; k < vars.size(); ++k) {
    eqn->PolArray.push_back(-2);
    eqn->PolArray.push_back(vars[k]);
    if (k > 0) eqn->PolArray.push_back(5);
  }
  eqn->PolArray.push_back(-21);
  eqn->NPols = static_cast<std::int32_t>(eqn->PolArray.size());
  if (block->LastEqnHndl) {
    block->LastEqnHndl->NextEqn = eqn;
  } else {
    block->FirstEqnHndl = eqn;
  }
  block->LastEqnHndl = eqn;
  ++block->NEqns;
  return eqn;
}

}  // namespace zol::test
