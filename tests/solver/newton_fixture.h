// Builds a blocked system by hand, as blocking leaves it: each solver block
// lists its equations (postfix code, see code_builder.h) and its unknowns;
// rows and columns follow the order given, and a row holds an element for
// each unknown of its own block that its equation uses.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/model.h"
#include "solver/sparse_structure.h"
#include "tests/solver/code_builder.h"

namespace zol::test {

class BlockedSystem {
 public:
  // Builds in CurrentBlock from scratch, giving it the sparse arrays when it
  // has none.  Variables of an earlier system with the same names are reused.
  BlockedSystem() : block_(*CurrentBlock) {
    if (block_.RowHead.empty()) AllocateSparseArrays(&block_);
    FreeSparseStructure(&block_);
    block_.NVarRefNo = 0;
    block_.NEqns = 0;
    block_.Blocks = 0;
  }
  // The equations belong to the code builder, not to the block.
  ~BlockedSystem() {
    block_.FirstEqnHndl = nullptr;
    block_.LastEqnHndl = nullptr;
  }

  // Adds the next solver block.
  void AddBlock(const std::vector<std::string>& equations,
                const std::vector<std::string>& unknowns) {
    std::vector<int> varNos;
    for (const std::string& name : unknowns) {
      const int varNo = code.VarNo(name);
      ++block_.NVarRefNo;
      block_.Var(varNo)->InUse = block_.NVarRefNo;
      block_.VarRefNo[block_.NVarRefNo] = static_cast<SmallInt>(varNo);
      varNos.push_back(varNo);
    }
    for (const std::string& text : equations) {
      EquationRec& eq = code.Equation(text);
      if (block_.LastEqnHndl) {
        block_.LastEqnHndl->NextEqn = &eq;
      } else {
        block_.FirstEqnHndl = &eq;
      }
      block_.LastEqnHndl = &eq;
      const int row = ++block_.NEqns;
      for (int varNo : varNos) {
        if (Uses(eq, varNo)) AddSparseElement(block_, row, block_.Var(varNo)->InUse, varNo, &eq);
      }
    }
    ++block_.Blocks;
    // The arrays as a blocking sizes them: rows and columns of the block.
    const int count = std::max<int>({block_.NEqns, block_.NVarRefNo, block_.Blocks,
                                     static_cast<int>(block_.RowHead.size()) - 1});
    SizeSparseArrays(block_, count);
    block_.StartElem[block_.Blocks] = block_.NEqns;
  }

  VariableRec& Var(const std::string& name) { return code.Var(name); }

  CodeBuilder code;

 private:
  static bool Uses(const EquationRec& eq, int varNo) {
    for (std::size_t i = 0; i + 1 < eq.PolArray.size(); ++i) {
      if ((eq.PolArray[i] == -2 || eq.PolArray[i] == -12) && eq.PolArray[i + 1] == varNo)
        return true;
    }
    return false;
  }

  BlockRec& block_;
};

}  // namespace zol::test
