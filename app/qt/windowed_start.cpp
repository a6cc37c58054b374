#include "app/qt/windowed_start.h"

#include "app/qt/automation_server.h"
#include "app/distributable_models.h"
#include "app/qt/distributable_windows.h"
#include "app/qt/about_command.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <clocale>
#include <cstdio>

#include "app/command_line_switches.h"
#include "app/diagram_button_links.h"
#include "app/library_manager_link.h"
#include "app/preferences_include.h"
#include "app/qt/equations_window_fit.h"
#include "app/qt/constants_command.h"
#include "app/qt/function_info_command.h"
#include "app/qt/macro_window_maker.h"
#include "app/qt/main_window.h"
#include "app/qt/multiple_copies.h"
#include "app/qt/qt_window_places.h"
#include "app/shell_state.h"
#include "app/user_libraries.h"
#include "app/window_geometry_file.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/model_reset.h"
#include "compiler/table_run.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/help_topic.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/qt/print_progress_dialog.h"
#include "core/qt/qt_desktop_opener.h"
#include "core/qt/qt_printer_orientation.h"
#include "core/qt/qt_user_interface.h"
#include "core/user_interface.h"
#include "core/windows/window_slots.h"
#include "tables/table_store.h"
#include "macros/calculator.h"
#include "macros/macro_runner.h"
#include "platform/codepage.h"
#include "plot/plot_tables.h"
#include "windows/dialogs/macro_message/qt/macro_message_dialog.h"
#include "windows/dialogs/print_preview/qt/preview_dialog.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/warnings/qt/warnings_dialog.h"
#include "windows/diagram/qt/media_player_view.h"
#include "windows/help/qt/help_window.h"
#include "windows/tables/qt/lookup_file_problem_dialog.h"
#include "windows/tables/table_print.h"

namespace zol {

namespace {

// Where the main window stands: minimized for a hidden or macro run,
// otherwise as "ZOL.ini" says, kept on its monitor, or maximized.
void PlaceMainWindow(TZOL_D& main) {
  if (MacroRunning || HiddenRun) {
    main.showMinimized();
    return;
  }
  const std::optional<WindowGeometry> stored = ReadWindowGeometry();
  if (!stored) {
    // Un-maximized, a first run's window keeps a usable size rather than
    // the least size of its layout.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      QRect normal(0, 0, area.width() * 3 / 4, area.height() * 3 / 4);
      normal.moveCenter(area.center());
      main.setGeometry(normal);
    }
    main.showMaximized();
    return;
  }
  WindowGeometry placement = *stored;
  const QScreen* screen = QGuiApplication::screenAt(QPoint(placement.left, placement.top));
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect area = screen->availableGeometry();
    placement = ClampToMonitor(placement, {area.left(), area.top(), area.width(), area.height()});
  }
  main.setWindowState(Qt::WindowNoState);
  main.setGeometry(placement.left, placement.top, placement.width, placement.height);
  if (placement.state == 2) {
    main.showMaximized();
  } else if (placement.state == 1) {
    main.showMinimized();
  } else {
    main.show();
  }
}

// The Equations window fills the main window's client area, now and when
// the window manager's placement arrives later.
void FitEquationsWindow(TZOL_D& main) {
  // The frame's placement reaches the client area through the window system.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  new EquationsWindowFit(main.ClientArea(), *main.EquationForm());
}

// "/SOLVETABLE": the shown Parametric table is solved over its run range.
void SolveTable() {
  if (!TableWindows[ParametricKind]) {
    SetErrorArg(1, "Parametric");
    ShowAlert(GetMessageText(ErrTableMissing), 0, true);
    return;
  }
  SolveParametricTable();
}

// The macro file of the command line runs after the first compile; the
// window then stays open for the user.
void RunStartupMacro(TZOL_D& main) {
  RunMacro(MacroFileName);
  MacroRunning = false;
  // Without its log the run's alerts would reach no one: this one is shown.
  if (ErrorState == ErrMacroLogNotCreated) ShowAlert(ErrorMessageText, AlertError, true);
  ErrorState = 0;
  CompileOnlyMode = false;  // the run's mode is not the window's
  if (main.isMinimized()) main.showMaximized();
  main.EquationForm()->Show();
}

// Other programs reach this copy through the user's automation socket,
// unless another copy serves it already.  QUIT exits as the menu does.
void StartAutomationServer(TZOL_D& main) {
  auto* server = new AutomationServer(
      [&main] {
        main.Exit1Click();
        if (!main.ExitWentThrough()) return;
        QCoreApplication::quit();
      },
      &main);
  std::string error;
  if (server->Listen(error) == ListenOutcome::Refused && !error.empty())
    ShowAlert(error, AlertWarning, false);
}

void OpenFirstModel(TZOL_D& main) {
  if (!MacroRunning && !CommandLineFile.empty() && !DistributableMode) {
    std::string fileName = CommandLineFile;
    CommandLineFolder = FolderPart(CommandLineFile);
    if (CommandLineFolder.size() > 1) {
      // Relative names count from the current folder: the name is resolved
      // before its folder becomes the current one.
      fileName = PathText(ResolveFilePath(CommandLineFile).lexically_normal());
      CurrentFolder = FolderPart(fileName);
    }
    main.ReadaFile(fileName);
    if (BatchMode == 2) {
      SolveTable();
      DocumentSaved = true;
      main.Exit1Click();
    }
  } else if (!DistributableMode && FileExistsOnSearchPath(DataFolder + "/HELLO.TXT")) {
    // Not in a distributable program: its start opens the chosen model
    // from its own file later, and a model read here would be read again.
    main.ReadaFile(DataFolder + "/HELLO.TXT");
  }
}

}  // namespace

std::unique_ptr<TZOL_D> StartWindowedProgram(const std::vector<std::string>& args) {
  SplashAllowed = true;
  DistributableMode = false;
  DistributableFileIndex = 1;
  WindowTable.fill(nullptr);
  auto main = std::make_unique<TZOL_D>();
  SetHelpFile();

  if (!CheckMultipleCopies(args)) return nullptr;
  MacroRunning = false;
  MacroWindowRun = false;
  HiddenRun = false;
  CommandLineFile.clear();
  std::vector<std::string> params;
  for (const std::string& arg : args) params.push_back(Utf8ToCp1252(arg));
  ParseCommandLine(params);

  main->CreateDocumentWindows();
  WindowTable[DebugWindowSlot] = nullptr;
  new QtWindowPlaces(*main);  // a child of the main window
  PlaceMainWindow(*main);
  FitEquationsWindow(*main);

  // The splash shows a distributable program's own lines.
  if (DistributableMode) ReadRunningProgramRecord();
  // The user's libraries come before the model, and outlive its reset.
  LoadLibrariesUnderSplash(*main);
  // Plot curves follow their tables; the tables print through their layout.
  InstallPlotTableEvents();
  InstallTablePrinter();
  InstallCalculatorEngine();
  InstallMacroWindowMaker(*main);
  InstallMacroMessageShower();
  InstallHelpViewerDialog();
  InstallLibraryManagerAccess();
  InstallDiagramButtonTargets();
  InstallFunctionInfoDialog(main.get());
  InstallConstantsDialog(main.get());
  ResetModel();
  TEquationForm& equations = *main->EquationForm();
  if (!MacroRunning) {
    equations.Show();
    main->ClientArea().setActiveSubWindow(&equations);
    equations.Editor->setFocus();
  }
  DocumentSaved = true;
  if (!CommandLinePreferences.empty() && !DistributableMode &&
      UsePreferencesFile(PathText(ResolveFilePath(CommandLinePreferences).lexically_normal())))
    main->TakePreferences();
  OpenFirstModel(*main);
  if (main->ExitWentThrough()) return main;
  if (DistributableMode) StartDistributableWindows(*main, params);

  if (!UI().ModifierKeyDown(ModifierKey::Ctrl)) {
    ErrorState = 0;
    CompileOnlyMode = true;
    if (!ModelCompiled) CompileIfChanged(false);
    CompileOnlyMode = false;
  }
  if (main->ClientArea().activeSubWindow() == &equations) equations.Editor->setFocus();
  if (MacroRunning) RunStartupMacro(*main);
  equations.RestartUndo();
  main->SetCaption();
  StartAutomationServer(*main);
  return main;
}

namespace {

// The windowed program's questions that need a dialog of a window's.
class WindowedUserInterface : public QtUserInterface {
 public:
  bool CorrectLookupFileProblem(LookupFileProblem& problem) override {
    return AskLookupFileProblem(problem);
  }
};

}  // namespace

int RunWindowedProgram(int argc, char** argv, const std::vector<std::string>& args) {
  ChooseMediaBackend();
  QApplication application(argc, argv);
  // Qt takes the user's locale; numbers keep the C locale's.
  std::setlocale(LC_NUMERIC, "C");
  ResetAllGlobalState();
  SetProgramFolders(RunningProgramFile());
  WindowedUserInterface ui;
  ui.showHelp = ShowHelpTopic;
  SetUserInterface(&ui);
  QtPrinterOrientation printer;
  SetPrinterOrientation(&printer);
  WindowedPrintTargets printTargets;
  PrintTargets().Set(&printTargets);
  TPrintProgressDlg printProgress;
  PrintProgressWindow().Set(&printProgress);
  QtDesktopOpener desktop;
  Desktop().Set(&desktop);
  THelpWindow help;
  HelpWindow().Set(&help);
  std::unique_ptr<TZOL_D> main = StartWindowedProgram(args);
  int exitCode = 0;
  // A batch run has exited already; the loop would never end.
  if (main && !main->ExitWentThrough()) exitCode = application.exec();
  main.reset();
  HelpWindow().Set(nullptr);
  Desktop().Set(nullptr);
  PrintProgressWindow().Set(nullptr);
  PrintTargets().Set(nullptr);
  SetPrinterOrientation(nullptr);
  SetUserInterface(nullptr);
  return exitCode;
}

}  // namespace zol
