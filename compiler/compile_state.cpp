/*
 * Defines the shared compile globals and the two hooks that restore them: one puts back the whole
 * state, the other just the unit checking of a new model. The starting values here are repeated in
 * ResetCompileState, so a changed default must be changed in both places.
 */
#include "compiler/compile_state.h"

#include "core/global_reset.h"
#include "core/model_status.h"

namespace zol {

std::int32_t CurrentModuleTag = 0;
bool MainEquationsSeen = false;
std::int32_t StatementSelBeg = 0;
std::int32_t StatementSelEnd = 0;
bool CheckUnitsEnabled = true;
bool LenientCompile = false;
bool ListCallInStatement = false;
bool CallStatementCompiling = false;
bool MacroSubscripts = false;
bool WarnLibraryReplace = true;

static void ResetCompileState() {
  CurrentModuleTag = 0;
  MainEquationsSeen = false;
  StatementSelBeg = StatementSelEnd = 0;
  CheckUnitsEnabled = true;
  UncheckedEquations.clear();
  LenientCompile = false;
  ListCallInStatement = false;
  CallStatementCompiling = false;
  MacroSubscripts = false;
  WarnLibraryReplace = true;
}
ZOL_RESET_HOOK(ResetCompileState)

// A new model checks units on every equation again.
static void ResetModelUnitChecks() {
  CheckUnitsEnabled = true;
  UncheckedEquations.clear();
}
ZOL_MODEL_RESET_HOOK(ResetModelUnitChecks)

}  // namespace zol
