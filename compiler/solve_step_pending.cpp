// The least of the solve step that the set-up pass needs until the solve
// step itself is in the program: SolveModel solves nothing yet, and a failed
// set-up pass is reported at its statement.
#include "compiler/compile_state.h"
#include "compiler/compiling_window.h"
#include "compiler/solve_model.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/report_error.h"

namespace zol {

void SolveModel() {}

void HandleSetUpError() {
  HideCompilingWindow();
  // The pass marked every main variable unset; give back the values from before it.
  for (int n = 1; n <= MainBlock->NVars; ++n) {
    VariableRec& v = *MainBlock->Variable[n];
    if (v.Value == UnsetGuess) v.Value = v.HoldValue;
  }
  ReportError(ErrorState, StatementSelBeg, StatementSelEnd + 1, SetUpLineNo);
  if (CurrentEquation) CurrentEquation->PEqn.clear();
}

void ReportEquationError() {
  const EquationRec* eqn = CurrentBlock ? CurrentBlock->LastEqnHndl : nullptr;
  ReportError(ErrorState, eqn ? eqn->SelBeg : 0, eqn ? eqn->SelEnd : 0, eqn ? eqn->LineNo : 0);
}

}  // namespace zol
