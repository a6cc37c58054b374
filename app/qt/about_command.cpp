/*
 * Fills and runs the About box, both on request and as the splash around the library load at
 * start-up. Both uses build the box from CurrentAboutFacts and let the main window take the
 * preferences when WaitEvent answers true. The textbook menu is settled from TextBookFiles and
 * TextBookFileName, so the libraries have to be loaded before that step.
 */
#include "app/qt/about_command.h"

#include <QSysInfo>

#include "app/command_line_switches.h"
#include "app/distributable_models.h"
#include "app/program_state.h"
#include "app/qt/book_menu.h"
#include "app/qt/main_window.h"
#include "app/user_libraries.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/network_user.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/about/qt/about_box.h"
#include "windows/dialogs/textbook/qt/textbook_dialogs.h"

namespace zol {

namespace {

// After the preferences changed with OK from the box: the tool bar, the
// recent files and the auto-save timer as they now say.
void PreferencesChanged(TZOL_D& main) { main.TakePreferences(); }

// Which textbook's menu shows after the libraries loaded.
void SettleTextbook(TZOL_D& main) {
  // The user is asked only with two or more files and no library manager list; otherwise
  // TextBookFileName alone decides.
  if (!LibraryManagerInUse && TextBookFiles.size() > 1) {
    SelectTextbookModel choice(TextBookFiles);
    TSelTXB dialog(choice, &main);
    // Selected becomes an index into TextBookFiles, so a negative value is treated like a
    // cancelled dialog.
    if (dialog.exec() == QDialog::Accepted && choice.Selected >= 0) {
      TextBookFileName = TextBookFiles[choice.Selected];
      RememberFolder(FolderPart(TextBookFileName));
      main.Book->AddTextBookMenu();
    } else {
      main.Book->RemoveTextBookMenu();
    }
    return;
  }
  if (!TextBookFileName.empty()) main.Book->AddTextBookMenu();
}

}  // namespace

AboutFacts CurrentAboutFacts() {
  AboutFacts facts;
  facts.versionText = VersionText;
  facts.buildDateText = BuildDateText;
  const std::string& userName = CurrentNetworkUserName();
  facts.userName = userName.empty() ? GetNetworkUserName() : userName;
  facts.osName = FromQString(QSysInfo::prettyProductName());
  facts.osKernel = FromQString(QSysInfo::kernelVersion());
  facts.qtVersion = qVersion();
  facts.dataFolder = DataFolder;
  facts.configFolder = UserConfigFolder();
  facts.preferencesFile = PreferencesFileName;
  facts.distributable = DistributableMode;
  if (DistributableMode) facts.splashLines = RunningProgramRecord().SplashLines;
  return facts;
}

void AboutZOL1Click(TZOL_D& main) {
  TAboutBox box(MakeAboutTexts(CurrentAboutFacts()), &main);
  if (box.WaitEvent()) PreferencesChanged(main);
}

void LoadLibrariesUnderSplash(TZOL_D& main) {
  TAboutBox box(MakeAboutTexts(CurrentAboutFacts()), &main);
  const bool splash = SplashAllowed && !MacroRunning && !HiddenRun;
  if (splash) box.ShowLoading();
  LoadUserLibrariesAtStart();
  // Without the splash WaitEvent is not entered, so a hidden or macro run does not wait here.
  if (splash && box.WaitEvent()) PreferencesChanged(main);
  box.close();
  // SplashAllowed is left out of this test: a start without the splash still settles the textbook.
  if (!MacroRunning && !HiddenRun) SettleTextbook(main);
}

}  // namespace zol
