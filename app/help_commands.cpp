/*
 * Decides which Help menu items are enabled and opens what they name: the help topics, the manual,
 * library help files and the version message. OpenHelpMenu looks at the files each time the menu
 * opens, and ManualFailed links it to ManualClick, which sets the flag when the manual cannot be
 * opened.
 */
#include "app/help_commands.h"

#include <algorithm>

#include "app/calculate_commands.h"
#include "app/program_state.h"
#include "app/user_libraries.h"
#include "core/alerts.h"
#include "core/desktop_open.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/help_topic.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "windows/warnings/help_viewer.h"

namespace zol {

bool ManualFailed = false;

// Lets the manual's item be enabled again after a reset.
static void ResetHelpCommands() { ManualFailed = false; }
ZOL_RESET_HOOK(ResetHelpCommands)

namespace {

std::string NewFeaturesFileName() { return DataFolder + "/NewFeatures.htm"; }

}  // namespace

std::string ManualFileName() { return ProgramFolder + "/ZOL_MANUAL.PDF"; }

bool OpenHelpMenu(HelpMenuState& state) {
  if (CalculateStopRequested()) return false;
  state.newFeatures = FileExistsOnSearchPath(NewFeaturesFileName());
  state.libraryHelp = !LibraryHelpFiles.empty();
  // The flag is tested first, so after a failure the disk is not searched again.
  state.manual = !ManualFailed && FileExistsAnyCase(ManualFileName());
  state.versionInformation = true;
  return true;
}

void HelpIndexClick() {
  SetHelpFile();
  ShowHtmlHelp(ApplicationHelpFile, HelpDisplayTopic, 0);
}

void ManualClick() {
  const std::string manual = ManualFileName().substr(0, 255);
  // A missing file and a desktop that cannot open it end in the same warning.
  if (FileExistsAnyCase(manual) && Desktop().Get().Open(PathText(ResolveFilePath(manual)))) return;
  SetErrorArg(1, "A program that shows PDF files");
  ShowAlert(GetMessageText(ErrNotFound), AlertWarning, true);
  ManualFailed = true;
}

void NewFeaturesClick() { ShowHelpFile(NewFeaturesFileName(), "ZOL New Features List"); }

void LibraryHelpClick(int index) {
  if (index < 0 || index >= static_cast<int>(LibraryHelpFiles.size())) return;
  std::string file = LibraryHelpFiles[index];
  // "Pump&Fan.htm" becomes "PumpFan.htm"; the caption is made from the cleaned name too.
  file.erase(std::remove(file.begin(), file.end(), '&'), file.end());
  HelpViewerDialogs().Get().Show({file, LibraryHelpCaption(file)});
}

std::string VersionInformationText() {
  // The four arguments are set before the message is fetched, since its text is built with them.
  SetErrorArg(1, VersionText);
  SetErrorArg(2, BuildDateText);
  SetErrorArg(3, DataFolder);
  SetErrorArg(4, UserConfigFolder());
  return GetMessageText(MsgVersionInformation);
}

void VersionInformationClick() { ShowAlert(VersionInformationText(), AlertInformation, false); }

}  // namespace zol
