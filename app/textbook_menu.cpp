/*
 * Carries a textbook from its file to an opened problem. LoadTextbook1Click only sets
 * TextBookFileName; ReadBookMenu then parses that file, and TextBookItemClick uses the same name
 * to list a chapter's problems and find the chosen model's folder. Modal dialogs and the opening
 * of the model go through TextbookShell, and the help file and problem text are kept for
 * doTextBookHelp.
 */
#include "app/textbook_menu.h"

#include "app/calculate_commands.h"
#include "app/user_libraries.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/help_topic.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "windows/warnings/help_viewer.h"

namespace zol {

namespace {
inline constexpr int LoadTextbookHelpTopic = 192;
}  // namespace

std::string TextBookHlpFile;
std::string TextBookProbName;

// TextBookFileName is not among the names cleared here.
static void ResetTextbookMenu() {
  TextBookHlpFile.clear();
  TextBookProbName.clear();
}
ZOL_RESET_HOOK(ResetTextbookMenu)

bool ReadBookMenu(TextbookMenu& menu) {
  std::vector<std::string> lines;
  if (!ReadTextbookFile(TextBookFileName, lines)) return false;
  // ReadTextbookMenu leaves its message number in ErrorState, so an older one must not remain.
  ErrorState = 0;
  if (ReadTextbookMenu(lines, menu)) return true;
  ShowAlert(GetMessageText(ErrorState), AlertError, true);
  ErrorState = 0;
  return false;
}

bool LoadTextbook1Click() {
  if (CalculateStopRequested()) return false;
  FileDialogRequest request;
  request.title = "Load Textbook (.TXB) File";
  request.filter = "Textbook file (*.TXB)|*.TXB";
  request.defaultExtension = "TXB";
  request.helpTopic = LoadTextbookHelpTopic;
  const std::optional<FileDialogAnswer> chosen = UI().OpenFileDialog(request);
  if (!chosen || chosen->files.empty()) return false;
  TextBookFileName = chosen->files.front();
  RememberFolder(FolderPart(TextBookFileName));
  return true;
}

void TextBookItemClick(int tag, TextbookShell& shell) {
  if (CalculateStopRequested()) return;
  SelectProblemModel dialog;
  dialog.Activate(TextBookFileName, tag);
  if (!shell.RunSelectProblem(dialog)) return;
  // A problem without a model ends here, before the user is asked about the open one.
  if (dialog.FileName == "-" || dialog.FileName.empty()) return;
  // Asked before SolveSucceeded is cleared, so a refusal leaves the open model's solved state
  // alone.
  if (!shell.CanClear()) return;
  SolveSucceeded = false;
  const std::string folder = FolderPart(TextBookFileName);
  const std::string model = TextbookModelPath(dialog.FileName, folder);
  TextBookHlpFile = dialog.HlpFile;
  if (!FileExistsAnyCase(model)) {
    SetErrorArg(1, model.substr(0, 120));
    ShowAlert(GetMessageText(ErrFileNotFound), AlertWarning, true);
    return;
  }
  // The existence test ignored letter case, so the path is resolved before the folder and the
  // model are taken from it.
  const std::string path = PathText(ResolveFilePath(model));
  CurrentFolder = FolderPart(path);
  shell.OpenModel(path);
  TextBookProbName = dialog.MenuStr;
  // Without a help file the empty caption removes the item of the problem chosen before.
  shell.SetProblemHelpItem(TextBookHlpFile.empty() ? ""
                                                   : GetMessageText(MsgHelpFor) + TextBookProbName);
}

void doTextBookHelp() {
  if (CalculateStopRequested()) return;
  // Looked up again at each call, since the file may have gone after the problem was chosen.
  if (!TextBookHlpFile.empty() && FileExistsOnSearchPath(TextBookHlpFile)) {
    HelpViewerDialogs().Get().Show({TextBookHlpFile, TextBookProbName});
    return;
  }
  PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
}

}  // namespace zol
