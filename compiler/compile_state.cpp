#include "compiler/compile_state.h"

#include "core/global_reset.h"

namespace zol {

bool CompileOnlyMode = false;
std::int32_t CurrentModuleTag = 0;
bool MainEquationsSeen = false;
std::int32_t StatementSelBeg = 0;
std::int32_t StatementSelEnd = 0;
bool CheckUnitsEnabled = true;
std::vector<std::string> UnitCheckExcludedEquations;
bool LenientCompile = false;
bool UsesTableRun = false;
bool MinMaxActive = false;
bool UncertaintyActive = false;
bool ListCallInStatement = false;
bool CallStatementCompiling = false;
bool MacroSubscripts = false;
std::int32_t TraceCount = 0;
std::int32_t TraceLength = 1000;
std::vector<std::int32_t> TraceVariables;
std::vector<std::vector<Extended>> TraceBuffers;
bool InJacobian = false;

static void ResetCompileState() {
  CompileOnlyMode = false;
  CurrentModuleTag = 0;
  MainEquationsSeen = false;
  StatementSelBeg = StatementSelEnd = 0;
  CheckUnitsEnabled = true;
  UnitCheckExcludedEquations.clear();
  LenientCompile = false;
  UsesTableRun = false;
  MinMaxActive = false;
  UncertaintyActive = false;
  ListCallInStatement = false;
  CallStatementCompiling = false;
  MacroSubscripts = false;
  TraceCount = 0;
  TraceLength = 1000;
  TraceVariables.clear();
  TraceBuffers.clear();
  InJacobian = false;
}
ZOL_RESET_HOOK(ResetCompileState)

}  // namespace zol
