// Models built by hand, for tests of layers below the compiler: variables
// entered into a block's name hash and alphabetical list as the set-up pass
// enters them, and Modules by name.
#pragma once

#include <memory>
#include <string>

#include "core/model.h"
#include "core/variable_lookup.h"

namespace zol::test {

// A variable of block, listed alphabetically after those added before it
// (add them in alphabetical order); a name ending in "$" is a string.
inline VariableRec& AddVariable(BlockRec& block, const std::string& name, SmallInt inUse = 1) {
  BlockRec* const kept = CurrentBlock;
  CurrentBlock = &block;
  block.NVars += 1;
  block.Variable.resize(block.NVars + 1);
  VariableRec* var = block.Variable.Replace(block.NVars, std::make_unique<VariableRec>());
  var->Name = name;
  var->UCName = UpperCase(name);
  var->InUse = inUse;
  var->isStringVar = name.ends_with('$');
  EnterVariableInHash(VarNameHashSlot(var->UCName), block.NVars);
  block.NAlphaVar += 1;
  if (static_cast<int>(block.AlphaVar.size()) <= block.NAlphaVar)
    block.AlphaVar.resize(block.NAlphaVar + 1);
  block.AlphaVar[block.NAlphaVar] = block.NVars;
  CurrentBlock = kept;
  return *var;
}

inline BlockRec& AddModule(const std::string& name) {
  BlockRec& block = *FindOrCreateBlock(name);
  block.Name = name;
  block.UCName = UpperCase(name);
  block.inUse = true;
  block.inEqnWindow = true;
  return block;
}

}  // namespace zol::test
