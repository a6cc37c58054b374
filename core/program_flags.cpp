/*
 * Defines the program-wide flags and their two resets. The full reset puts each variable back to
 * its initial value, while the model reset empties only the list of assigned macro variables and
 * touches no mode or macro flag.
 */
#include "core/program_flags.h"

#include "core/distributable_switches.h"
#include "core/global_reset.h"

namespace zol {

bool MacroRunning = false;
bool DiagramMacroRunning = false;
bool MacroWindowRun = false;
std::string MacroFileName;
std::vector<AssignedMacroVariable> AssignedMacroVariables;
bool DocumentSaved = true;
bool MacroRecording = false;
bool DDECommandRunning = false;
bool ReadingModel = false;
TGForm* FrontWindow = nullptr;
bool WarningsExist = false;
bool CompilingDiagramInput = false;
bool DiagramButtonRun = false;
bool SkipConfirmations = false;
bool AlwaysDisplayWarnings = false;
bool CalcInProgress = false;
bool CompileOnlyMode = false;
bool MinMaxActive = false;
bool UncertaintyActive = false;
bool UseDiagramInput = false;
bool CalculatorActive = false;
bool CalculatorLine = false;
bool DistributableMode = false;
std::int16_t DistributableFileIndex = 1;
bool UnitDependentCall = false;
bool UserErrorFlag = false;
bool AskBeforeAddingLookupRows = true;

// These values repeat the initialisers above; a flag added there but not here would carry its
// value across a reset.
static void ResetProgramFlags() {
  MacroRunning = DiagramMacroRunning = MacroWindowRun = false;
  MacroFileName.clear();
  AssignedMacroVariables.clear();
  DocumentSaved = true;
  MacroRecording = false;
  ReadingModel = false;
  DDECommandRunning = false;
  // Only the pointer is dropped; the window is not destroyed here.
  FrontWindow = nullptr;
  WarningsExist = AlwaysDisplayWarnings = false;
  CalcInProgress = DistributableMode = false;
  DistributableFileIndex = 1;
  CompileOnlyMode = MinMaxActive = UncertaintyActive = false;
  UseDiagramInput = CalculatorActive = CalculatorLine = false;
  UnitDependentCall = UserErrorFlag = false;
  AskBeforeAddingLookupRows = true;
  CompilingDiagramInput = DiagramButtonRun = SkipConfirmations = false;
}
ZOL_RESET_HOOK(ResetProgramFlags)

bool EquationsHiddenFromUser() {
  // The switch is read only in a distributable program; in any other the equations are never
  // hidden.
  return DistributableMode && !DistributableSwitch(SwitchRow::EquationsVisible);
}

// Variable numbers mean nothing in another model.
static void ForgetAssignedMacroVariables() { AssignedMacroVariables.clear(); }
ZOL_MODEL_RESET_HOOK(ForgetAssignedMacroVariables)

}  // namespace zol
