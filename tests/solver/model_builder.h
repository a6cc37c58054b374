// Builds a main block from equations in the postfix text of CodeBuilder, as
// the compiler would leave it: the equations chained in order (the block owns
// them), every variable an unknown with its reference number.
#pragma once

#include <algorithm>
#include <string>

#include "core/model.h"
#include "tests/solver/code_builder.h"

namespace zol::test {

class ModelBuilder {
 public:
  // Appends an equation to the main block.
  EquationRec* Add(const std::string& text) {
    auto* eq = new EquationRec(std::move(code.Equation(text)));
    *link_ = eq;
    link_ = &eq->NextEqn;
    MainBlock->LastEqnHndl = eq;
    ++MainBlock->NEqns;
    return eq;
  }

  // Every variable made so far becomes an unknown, listed in name order.
  void ReferenceAll() {
    BlockRec& main = *MainBlock;
    main.NVarRefNo = 0;
    for (int n = 1; n <= main.NVars; ++n) {
      main.VarRefNo[++main.NVarRefNo] = static_cast<SmallInt>(n);
      main.Variable[n]->InUse = main.NVarRefNo;
    }
    main.NAlphaVar = 0;
    for (int n = 1; n <= main.NVars; ++n)
      main.AlphaVar[++main.NAlphaVar] = static_cast<SmallInt>(n);
    std::sort(
        main.AlphaVar.begin() + 1, main.AlphaVar.begin() + 1 + main.NAlphaVar,
        [&](SmallInt a, SmallInt b) { return main.Variable[a]->Name < main.Variable[b]->Name; });
  }

  VariableRec& Var(const std::string& name) { return code.Var(name); }
  int VarNo(const std::string& name) { return code.VarNo(name); }

  CodeBuilder code;

 private:
  EquationRec** link_ = &MainBlock->FirstEqnHndl.Head();
};

}  // namespace zol::test
