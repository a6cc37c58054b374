// The Options menu's Unit System (Ctrl+Alt+U), Stop Criteria (Ctrl+Alt+S)
// and Preferences commands without their windows: each opens the
// "Preferences" dialog on its page, which the main window (app/qt/) shows,
// and after OK compiles the model again in the new settings, keeping the
// values shown; Unit System and Stop Criteria record their macro lines.
#pragma once

#include "windows/dialogs/preferences/preferences_form.h"

namespace zol {

// What the commands ask of the main window.
class PreferencesShell {
 public:
  virtual ~PreferencesShell() = default;
  // Shows the dialog over form modally: true when it ended with OK.
  virtual bool ShowPreferencesDialog(PreferencesForm& form) = 0;
  // The tool bar is shown or hidden.
  virtual void ShowSpeedbar(bool /*visible*/) {}
  // The recent-file items of the File menu are rebuilt.
  virtual void FixFileNameList() {}
  // The auto-save timer runs every minutes (0: stopped).
  virtual void SetAutoSaveMinutes(int /*minutes*/) {}
};

enum class PreferencesCommand { UnitSystem, StopCriteria, Preferences };

// The page each command opens on: Unit System, Stop Crit and Options.
PreferencesPage PageOfCommand(PreferencesCommand command);

// Runs the command: the stop request during a calculation, the dialog, and
// after OK the compile and the main window's tool bar, recent files and
// auto-save timer as the preferences now say.
void RunPreferencesCommand(PreferencesCommand command, PreferencesShell& shell);

}  // namespace zol
