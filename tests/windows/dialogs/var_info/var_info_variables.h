// Main-block variables by name, as the Variable Information tests read them.
#pragma once

#include <string>

#include "core/model.h"
#include "core/variable_lookup.h"

namespace zol::test {

// The main block's variable of that name (the main block made current).
inline VariableRec& MainVar(const std::string& name) {
  CurrentBlock = MainBlock;
  return *MainBlock->Var(FindVariable(name));
}

}  // namespace zol::test
