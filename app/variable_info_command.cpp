#include "app/variable_info_command.h"

#include <vector>

#include "app/calculate_commands.h"
#include "compiler/compile_driver.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/windows/debug_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/window_slots.h"

namespace zol {

namespace {

// The values of every listed variable, which a compile would set back.
std::vector<std::vector<Extended>> HoldValues() {
  std::vector<std::vector<Extended>> held;
  for (const BlockRec* block : BlockList) {
    held.emplace_back();
    if (block == nullptr) continue;
    for (int i = 1; i <= block->NAlphaVar; ++i)
      held.back().push_back(block->Var(block->AlphaVar[static_cast<std::size_t>(i)])->Value);
  }
  return held;
}

void PutValuesBack(const std::vector<std::vector<Extended>>& held) {
  for (std::size_t b = 0; b < held.size() && b < BlockList.size(); ++b) {
    BlockRec* block = BlockList[b];
    if (block == nullptr) continue;
    for (int i = 1; i <= block->NAlphaVar && i <= static_cast<int>(held[b].size()); ++i)
      block->Var(block->AlphaVar[static_cast<std::size_t>(i)])->Value =
          held[b][static_cast<std::size_t>(i - 1)];
  }
}

}  // namespace

void RunVariableInfoCommand(bool fromEquations, VariableInfoShell& shell) {
  if (CalculateStopRequested()) return;
  const bool solved = SolveSucceeded;
  const bool compiled = ModelCompiled;
  CompileOnlyMode = true;
  ModelCompiled = false;
  ErrorState = 0;
  if (!solved) {
    const std::vector<std::vector<Extended>> held = HoldValues();
    CompileIfChanged(true);
    PutValuesBack(held);
  }
  CompileOnlyMode = false;
  CheckOnlyMode = false;
  CalcInProgress = false;

  EquationsWindow& equations = WindowOf<EquationsWindow>();
  const bool somethingToShow =
      (ErrorState == 0 && MainBlock->NAlphaVar > 0) || BlockList.size() > 1;
  if (somethingToShow) {
    SolveSucceeded = solved;
    ModelCompiled = compiled;
    VarInfoFromEquations = fromEquations;
    VarInfoUnitsMode = false;
    VarInfoOpening opening;
    opening.caret = equations.Caret();
    opening.selected = equations.Editor() != nullptr
                           ? equations.Editor()->TextRange(equations.SelectionStart(),
                                                           equations.SelectionLength())
                           : std::string{};
    shell.ShowVarInfoDialog(opening);
    VarInfoFromEquations = false;
    ReleaseDebugWindow();
  }
  equations.ClearUndo();
}

}  // namespace zol
