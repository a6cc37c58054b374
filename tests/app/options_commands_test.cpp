// The Unit System, Stop Criteria and Preferences commands around a scripted
// Preferences dialog: the page each opens on, what OK compiles and records,
// what Cancel keeps, and what the main window is asked to show.
#include "app/options_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "core/windows/equations_window.h"
#include "core/windows/formatted_equations_window.h"
#include "files/preferences_file.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "windows/dialogs/function_info/function_info_mode.h"
#include "windows/plot/property_plot_memory.h"

namespace zol {
namespace {

// The main window with a dialog that the test scripts: it acts on the form
// and answers OK or Cancel.
struct ScriptedShell : PreferencesShell {
  // Unless a test sets a script, the dialog is cancelled untouched.
  std::function<bool(PreferencesForm&)> dialog = [](PreferencesForm&) { return false; };
  std::vector<PreferencesPage> pagesShown;
  // Requests in the order they came, since the tests compare the sequence and not just the
  // contents.
  std::vector<std::string> steps;
  // The page is noted and the form activated before the script acts on it. A script that returns
  // false goes through CancelBtnClick, so the form gets its chance to drop the changes; true goes
  // through OKBtnClick, and only the outcome Close counts as accepted.
  bool ShowPreferencesDialog(PreferencesForm& form) override {
    pagesShown.push_back(form.Page);
    form.FormActivate();
    if (!dialog(form)) {
      form.CancelBtnClick();
      return false;
    }
    return form.OKBtnClick() == PreferencesForm::OKOutcome::Close;
  }
  void ShowSpeedbar(bool visible) override {
    steps.push_back(visible ? "speedbar" : "no speedbar");
  }
  void FixFileNameList() override { steps.push_back("file list"); }
  void SetAutoSaveMinutes(int minutes) override {
    steps.push_back("autosave " + std::to_string(minutes));
  }
};

struct FormattedWindow : FormattedEquationsWindow {
  // The window registers itself for its lifetime, so the command under test finds it and its hides
  // can be counted. The destructor clears the slot so that no pointer to a dead window stays
  // there.
  FormattedWindow() { SetWindow<FormattedEquationsWindow>(this); }
  ~FormattedWindow() override { SetWindow<FormattedEquationsWindow>(nullptr); }
  void Hide() override { ++hides; }
  int hides = 0;
};

// The Equations window hides the result windows when asked.
struct EquationsWindowHidingResults : EquationsWindow {
  EquationsWindowHidingResults() { SetWindow<EquationsWindow>(this); }
  ~EquationsWindowHidingResults() override { SetWindow<EquationsWindow>(nullptr); }
  void HideSolution() override { ++hides; }
  int hides = 0;
};

Extended SolvedMainValue(const std::string& name) {
  // The index from FindVariable is used in the main block, so the search must be made there too.
  // The name must be a variable of that block.
  CurrentBlock = MainBlock;
  return MainBlock->Variable[FindVariable(name)]->Value;
}

TEST(PreferencesCommands, EachOpensOnItsPage) {
  ScriptedShell shell;
  for (auto command : {PreferencesCommand::UnitSystem, PreferencesCommand::StopCriteria,
                       PreferencesCommand::Preferences})
    RunPreferencesCommand(command, shell);
  EXPECT_EQ(shell.pagesShown,
            (std::vector<PreferencesPage>{PreferencesPage::UnitSystem, PreferencesPage::StopCrit,
                                          PreferencesPage::Options}));
  // Cancel leaves the main window as the preferences have it.
  EXPECT_EQ(shell.steps, (std::vector<std::string>(3, "speedbar")));
}

TEST(PreferencesCommands, DuringACalculationOnlyAStopRequest) {
  ScriptedShell shell;
  CalcInProgress = true;
  // No dialog opens while a calculation runs; the command leaves ErrUserCancelled in ErrorState as
  // the request to stop.
  RunPreferencesCommand(PreferencesCommand::Preferences, shell);
  EXPECT_TRUE(shell.pagesShown.empty());
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  CalcInProgress = false;
}

TEST(PreferencesCommands, UnitSystemCancelKeepsTheSolution) {
  test::SolveText("x = 2 + 3");
  ASSERT_TRUE(SolveSucceeded);
  ScriptedShell shell;
  // Both settings are changed on the form before Cancel, so a change that got through would show
  // in UnitSettings.
  shell.dialog = [](PreferencesForm& form) {
    form.UnitSystemClick(Eng);
    form.TrigClick(Radians);
    return false;
  };
  RunPreferencesCommand(PreferencesCommand::UnitSystem, shell);
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_EQ(SolvedMainValue("x"), 5);
  EXPECT_EQ(UnitSettings.Units, SI);
  EXPECT_EQ(UnitSettings.Trig, Degrees);
}

TEST(PreferencesCommands, UnitSystemOkCompilesInTheNewUnitsAndRecordsThem) {
  test::SolveText("x = sin(pi/2)");
  ASSERT_TRUE(SolveSucceeded);
  // The value depends on the angle unit: about 0.02741 in degrees and 1 in radians. Solving again
  // in the new units would therefore change it, and the comparison after the command would show
  // that.
  const Extended solved = SolvedMainValue("x");
  FormattedWindow formatted;
  EquationsWindowHidingResults equations;
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  // Any value but -1 would do here, to make the reset visible.
  LastPropPlotIndex = 3;
  ScriptedShell shell;
  shell.dialog = [](PreferencesForm& form) {
    form.TrigClick(Radians);
    return true;
  };
  RunPreferencesCommand(PreferencesCommand::UnitSystem, shell);
  EXPECT_EQ(formatted.hides, 1);
  EXPECT_EQ(equations.hides, 1);
  EXPECT_TRUE(ModelCompiled);
  // The solution shown stays, made in the old units.
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_EQ(SolvedMainValue("x"), solved);
  EXPECT_EQ(LastPropPlotIndex, -1);
  // The line records the whole unit system, not just the changed angle unit, which shows as RAD.
  EXPECT_EQ(recorded.lines, (std::vector<std::string>{"UNITS C kPa MASS RAD KJ "}));
  MacroRecording = false;
}

TEST(PreferencesCommands, StopCriteriaOkRecordsTheStopCritLine) {
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  ScriptedShell shell;
  shell.dialog = [](PreferencesForm&) { return true; };
  // The dialog changes nothing, yet OK records the criteria as they stand; the second command must
  // add no line of its own.
  RunPreferencesCommand(PreferencesCommand::StopCriteria, shell);
  RunPreferencesCommand(PreferencesCommand::Preferences, shell);
  // Preferences records nothing.
  EXPECT_EQ(recorded.lines,
            (std::vector<std::string>{"StopCrit  It=250  Time=3600  Res=1e-06  Var=1e-09"}));
  MacroRecording = false;
}

TEST(PreferencesCommands, PreferencesOkReachesTheMainWindow) {
  // A value other than 0, so that OK on the Preferences page is seen to reset it.
  LastFuncInfoMode = 2;
  ScriptedShell shell;
  shell.dialog = [](PreferencesForm& form) {
    form.Options.RecentFiles = false;
    form.Options.Speedbar = false;
    form.Options.Autosave = true;
    form.Options.Minutes = 5;
    return true;
  };
  RunPreferencesCommand(PreferencesCommand::Preferences, shell);
  EXPECT_EQ(shell.steps, (std::vector<std::string>{"autosave 5", "no speedbar", "file list"}));
  EXPECT_EQ(LastFuncInfoMode, 0);

  // Unticked, autosave stops; the recent files, ticked again, come back.
  shell.steps.clear();
  shell.dialog = [](PreferencesForm& form) {
    // Minutes is left alone: unticking Autosave is enough to pass 0 minutes to the main window.
    form.Options.Autosave = false;
    form.Options.RecentFiles = true;
    form.Options.Speedbar = true;
    return true;
  };
  RunPreferencesCommand(PreferencesCommand::Preferences, shell);
  EXPECT_EQ(shell.steps, (std::vector<std::string>{"autosave 0", "speedbar", "file list"}));
}

TEST(PreferencesCommands, ALoadedFileRebuildsTheRecentFilesAtOk) {
  test::TempFolder folder;
  const std::string file = folder.Text() + "/other.prf";
  // The file is written from the present preferences, so loading it brings no changed option. The
  // file list step therefore comes from the load itself, and it stands ahead of the two steps made
  // at OK.
  ASSERT_TRUE(WritePreferencesFile(file));
  ScriptedShell shell;
  // The result of the load is the dialog's answer: if it failed, the dialog would be cancelled and
  // the steps would differ.
  shell.dialog = [&file](PreferencesForm& form) { return form.LoadClick(file); };
  RunPreferencesCommand(PreferencesCommand::Preferences, shell);
  EXPECT_EQ(shell.steps, (std::vector<std::string>{"file list", "autosave 0", "speedbar"}));
}

}  // namespace
}  // namespace zol
