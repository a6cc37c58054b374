/*
 * Compiles the equations if the model is not solved, then runs the Variable Information dialog and
 * tidies up the windows. The solved and compiled flags are copied at entry and put back before the
 * dialog opens. The dialog gets the Equations window's caret and selected text.
 */
#include "app/variable_info_command.h"

#include <string>

#include "app/calculate_commands.h"
#include "app/kept_solution.h"
#include "compiler/compile_driver.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/windows/debug_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/window_slots.h"

namespace zol {

void RunVariableInfoCommand(bool fromEquations, VariableInfoShell& shell) {
  if (CalculateStopRequested()) return;
  const bool solved = SolveSucceeded;
  const bool compiled = ModelCompiled;
  CompileOnlyMode = true;
  ModelCompiled = false;
  ErrorState = 0;
  // A solved model is not compiled again.
  if (!solved) {
    // The compile sets the values back; the ones shown stay.
    const KeptSolution kept(KeptSolution::Keep::ValuesOnly);
    CompileIfChanged(true);
  }
  CompileOnlyMode = false;
  CheckOnlyMode = false;
  CalcInProgress = false;

  EquationsWindow& equations = WindowOf<EquationsWindow>();
  const bool somethingToShow =
      (ErrorState == 0 && MainBlock->NAlphaVar > 0) || BlockList.size() > 1;
  // More than one block in BlockList is enough to open the dialog, even when ErrorState is set.
  if (somethingToShow) {
    SolveSucceeded = solved;
    ModelCompiled = compiled;
    // Raised only while the dialog is open; it is lowered once ShowVarInfoDialog returns.
    VarInfoFromEquations = fromEquations;
    VarInfoUnitsMode = false;
    VarInfoOpening opening;
    opening.caret = equations.Caret();
    opening.selected =
        equations.Editor() != nullptr
            ? equations.Editor()->TextRange(equations.SelectionStart(), equations.SelectionLength())
            : std::string{};
    shell.ShowVarInfoDialog(opening);
    VarInfoFromEquations = false;
    ReleaseDebugWindow();
  }
  equations.ClearUndo();
}

}  // namespace zol
