// The Options menu's Unit System, Stop Criteria and Preferences commands of
// the main window: the items, and the Preferences dialog with the main
// window's tool bar, recent files and auto-save timer as the commands
// (app/options_commands.h) ask for them.
#include <QAction>
#include <QToolBar>

#include "app/options_commands.h"
#include "app/qt/main_window.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/dialogs/preferences/qt/preferences_dialog.h"

namespace zol {

namespace {

class MainWindowPreferences : public PreferencesShell {
 public:
  explicit MainWindowPreferences(TZOL_D& main) : main_(main) {}

  bool ShowPreferencesDialog(PreferencesForm& form) override {
    TPreferencesDlg dialog(form, &main_);
    return dialog.exec() == QDialog::Accepted;
  }
  // The main tool bar is the main window's tool bar named "Speedbar".
  void ShowSpeedbar(bool visible) override {
    auto* bar = main_.findChild<QToolBar*>(QStringLiteral("Speedbar"), Qt::FindDirectChildrenOnly);
    if (bar != nullptr) bar->setVisible(visible);
  }
  void FixFileNameList() override { main_.FixFileNameList(); }
  // A timer already running at that interval keeps its count.
  void SetAutoSaveMinutes(int minutes) override {
    QTimer& timer = main_.AutoSaveTimer();
    if (minutes <= 0) return timer.stop();
    if (timer.isActive() && timer.interval() == minutes * 60000) return;
    timer.start(minutes * 60000);
  }

 private:
  TZOL_D& main_;
};

void RunPreferences(TZOL_D& main, PreferencesCommand command) {
  MainWindowPreferences shell(main);
  RunPreferencesCommand(command, shell);
  // The unit panel and the other settings of the status bar.
  if (TEquationForm* equations = main.EquationForm()) equations->SetStatusBar();
}

}  // namespace

void TZOL_D::ConnectOptionsCommands() {
  connect(menu_.unitSystem, &QAction::triggered, this, [this] { UnitSystem1Click(); });
  connect(menu_.stopCriteria, &QAction::triggered, this, [this] { StopCriteria1Click(); });
  connect(menu_.preferences, &QAction::triggered, this, [this] { Preferences1Click(); });
}

void TZOL_D::TakePreferences() {
  MainWindowPreferences shell(*this);
  shell.ShowSpeedbar(!FormatInfo.HideSpeedbar);
  shell.FixFileNameList();
  shell.SetAutoSaveMinutes(DistributableMode ? 0 : FormatInfo.AutoSaveMinutes);
}

void TZOL_D::UnitSystem1Click() { RunPreferences(*this, PreferencesCommand::UnitSystem); }

void TZOL_D::StopCriteria1Click() { RunPreferences(*this, PreferencesCommand::StopCriteria); }

void TZOL_D::Preferences1Click() { RunPreferences(*this, PreferencesCommand::Preferences); }

}  // namespace zol
