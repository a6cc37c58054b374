#include "app/variable_info_command.h"

#include <map>
#include <string>
#include <utility>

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

// The values of every listed variable by block and name, which a compile
// would set back; variables the compile makes anew keep their own.
using HeldValues = std::map<std::pair<std::size_t, std::string>, Extended>;

HeldValues HoldValues() {
  HeldValues held;
  for (std::size_t b = 0; b < BlockList.size(); ++b) {
    const BlockRec* block = BlockList[b];
    if (block == nullptr) continue;
    for (int i = 1; i <= block->NAlphaVar; ++i) {
      const VariableRec& var = *block->Var(block->AlphaVar[static_cast<std::size_t>(i)]);
      held[{b, var.UCName}] = var.Value;
    }
  }
  return held;
}

void PutValuesBack(const HeldValues& held) {
  for (std::size_t b = 0; b < BlockList.size(); ++b) {
    BlockRec* block = BlockList[b];
    if (block == nullptr) continue;
    for (int i = 1; i <= block->NAlphaVar; ++i) {
      VariableRec& var = *block->Var(block->AlphaVar[static_cast<std::size_t>(i)]);
      const auto found = held.find({b, var.UCName});
      if (found != held.end()) var.Value = found->second;
    }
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
    const HeldValues held = HoldValues();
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
