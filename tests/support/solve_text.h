// Compiling or solving an Equations text in-process, the way the Check and
// Solve commands do, and reading the main program's results.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/variable_lookup.h"

namespace zol::test {

// The lines joined with CR LF, as the Equations text holds them.
inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

// Compiles the lines without solving, as the Check command does.
inline void CheckLines(const std::vector<std::string>& lines) {
  EquationsText = JoinLines(lines);
  ErrorState = 0;
  CheckOnlyMode = true;
  SetUpEquations(false, false);
}

// Compiles and solves the text (lines joined with CR LF); an error is
// reported through the user interface, as after the Solve command.
inline void SolveText(const std::string& text) {
  EquationsText = text;
  ErrorState = 0;
  CheckOnlyMode = false;
  SetUpEquations(false, false);
}

// Sets the value of a main-program variable that exists.
inline void SetMainValue(const std::string& name, Extended value) {
  CurrentBlock = MainBlock;
  MainBlock->Variable[FindVariable(name)]->Value = value;
}

// The main program's equations, in order.
inline std::vector<EquationRec*> MainEquations() {
  std::vector<EquationRec*> equations;
  for (EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
    equations.push_back(eqn);
  return equations;
}

// The Module or Subprogram of that name (the main block when there is none).
inline BlockRec& BlockNamed(const std::string& name) {
  for (size_t k = 1; k < BlockList.size(); ++k)
    if (BlockList[k]->UCName == UpperCase(name)) return *BlockList[k];
  return *MainBlock;
}

// The value of a main-program variable; UnsetValue when there is none.
inline Extended MainValue(const std::string& name) {
  CurrentBlock = MainBlock;
  const std::int32_t n = FindVariable(name);
  return n > 0 ? MainBlock->Variable[n]->Value : UnsetValue;
}

}  // namespace zol::test
