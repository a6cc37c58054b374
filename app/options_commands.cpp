#include "app/options_commands.h"

#include <optional>

#include "app/calculate_commands.h"
#include "app/kept_solution.h"
#include "compiler/compile_driver.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/model_disposal.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/windows/equations_window.h"
#include "core/windows/formatted_equations_window.h"

namespace zol {

namespace {

// The model compiled again, without solving, in the settings the dialog
// took; the Formatted Equations and the result windows close, since what
// they show was made in the old settings.
void CompileInNewSettings(PreferencesCommand command) {
  ClearCompiledModel(0);
  WindowOf<FormattedEquationsWindow>().Hide();
  WindowOf<EquationsWindow>().HideSolution();
  FrontWindow = nullptr;
  if (command != PreferencesCommand::StopCriteria) {
    if (command == PreferencesCommand::UnitSystem) ModelCompiled = false;
    ErrorState = 0;
  }
  CompileOnlyMode = true;
  {
    // Preferences keeps the values over the compile alone; Unit System kept
    // the whole solution around its dialog.
    std::optional<KeptSolution> values;
    if (command == PreferencesCommand::Preferences) values.emplace(KeptSolution::Keep::ValuesOnly);
    SetUpEquations(false, false);
  }
  CompileOnlyMode = false;
}

}  // namespace

PreferencesPage PageOfCommand(PreferencesCommand command) {
  switch (command) {
    case PreferencesCommand::UnitSystem: return PreferencesPage::UnitSystem;
    case PreferencesCommand::StopCriteria: return PreferencesPage::StopCrit;
    case PreferencesCommand::Preferences: break;
  }
  return PreferencesPage::Options;
}

void RunPreferencesCommand(PreferencesCommand command, PreferencesShell& shell) {
  if (CalculateStopRequested()) return;
  std::optional<KeptSolution> solution;
  if (command == PreferencesCommand::UnitSystem) solution.emplace();
  const bool listedBefore = FormatInfo.NFileList > 0;
  bool ok = false, loaded = false;
  {
    PreferencesForm form(PageOfCommand(command));
    ok = shell.ShowPreferencesDialog(form);
    loaded = form.DidLoad;
  }
  if (ok) {
    CompileInNewSettings(command);
    if (command == PreferencesCommand::UnitSystem) MacroMemoAdd(UnitsMacroLine(UnitSettings));
    if (command == PreferencesCommand::StopCriteria) MacroMemoAdd(StopCritMacroLine(StopCriteria));
    if (loaded) shell.FixFileNameList();
    shell.SetAutoSaveMinutes(DistributableMode ? 0 : FormatInfo.AutoSaveMinutes);
  }
  solution.reset();
  shell.ShowSpeedbar(!FormatInfo.HideSpeedbar);
  // The recent files leave the File menu when the list is off, and come
  // back at once when it is turned on again.
  const bool listTurnedOn = ok && !loaded && !listedBefore && FormatInfo.NFileList > 0;
  if (FormatInfo.NFileList == 0 || listTurnedOn) shell.FixFileNameList();
}

}  // namespace zol
