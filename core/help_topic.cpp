/*
 * Routes each help request either to the registered help viewer or to the desktop. Topics go
 * straight to the viewer, while files and addresses are first checked by folder and name to see
 * whether they belong to the program's own help. LastHelpTopic remembers the latest nonzero topic,
 * and a global reset clears it along with the help file name and the viewer.
 */
#include "core/help_topic.h"

#include "core/desktop_open.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/types.h"

namespace zol {

int LastHelpTopic = 0;
std::string ApplicationHelpFile;

namespace {

HandlerSlot<HelpViewer> helpWindow;

// Without a '#', find gives npos and substr returns the whole path.
std::string WithoutAnchor(const std::string& path) { return path.substr(0, path.find('#')); }

// The lexical, absolute, upper-case form of a path, for comparing names.
std::string ComparableFolder(const std::string& path) {
  // An empty folder part means the current folder, as for a bare file name.
  const std::string given = path.empty() ? std::string(".") : ForwardSlashes(path);
  std::filesystem::path normal = std::filesystem::absolute(given).lexically_normal();
  // Upper case makes the comparison blind to letter case; the loop below drops trailing slashes
  // but keeps a lone root "/".
  std::string text = UpperCase(normal.generic_string());
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

bool IsWebAddress(const std::string& address) {
  const std::string upper = UpperCase(address);
  return upper.rfind("HTTP:", 0) == 0 || upper.rfind("HTTPS:", 0) == 0 ||
         upper.rfind("MAILTO:", 0) == 0 || upper.rfind("FTP:", 0) == 0;
}

void ResetHelpTopic() {
  LastHelpTopic = 0;
  ApplicationHelpFile.clear();
  helpWindow.Set(nullptr);
}

}  // namespace

ZOL_RESET_HOOK(ResetHelpTopic)

HandlerSlot<HelpViewer>& HelpWindow() { return helpWindow; }

// Topic 0 means no help: nothing opens and LastHelpTopic stays as it was.
void ShowHelpTopic(int topic) {
  if (topic == 0) return;
  LastHelpTopic = topic;
  helpWindow.Get().ShowTopic(topic);
}

// Accepts an HTML file directly in the help folder of either data folder, or the one named page in
// the data folder itself. Deeper subfolders do not match, since the folders must be equal.
bool IsOwnHelpPage(const std::string& path) {
  const std::string file = WithoutAnchor(path);
  const std::string upper = UpperCase(file);
  const bool html = upper.ends_with(".HTML") || upper.ends_with(".HTM");
  if (!html || IsWebAddress(file)) return false;
  const std::string folder = ComparableFolder(FolderPart(file));
  for (const std::string& data : {DataFolder, FactoryDataFolder()}) {
    // An empty data folder would otherwise turn into "/help" at the root.
    if (data.empty()) continue;
    if (folder == ComparableFolder(data + "/help")) return true;
    if (folder == ComparableFolder(data) && UpperCase(FilePart(file)) == "NEWFEATURES.HTM")
      return true;
  }
  return false;
}

void ShowHelpFile(const std::string& fileName, const std::string& caption) {
  if (IsOwnHelpPage(fileName)) {
    helpWindow.Get().ShowPage(fileName, caption);
    return;
  }
  OpenOnDesktop(fileName);
}

void SetHelpFile() { ApplicationHelpFile = ProgramFolder + "/ZOL.chm"; }

void ShowHtmlHelp(const std::string& file, int command, int data) {
  const bool ours = UpperCase(FilePart(file)) == "ZOL.CHM" &&
                    ComparableFolder(FolderPart(file)) == ComparableFolder(ProgramFolder);
  if (!ours) {
    OpenOnDesktop(file);
    return;
  }
  // Any other command opens the viewer with topic 0 and leaves LastHelpTopic alone.
  const int topic = command == HelpContext ? data : 0;
  if (topic != 0) LastHelpTopic = topic;
  helpWindow.Get().ShowTopic(topic);
}

void OpenURLInBrowser(const std::string& address) {
  if (!IsWebAddress(address) && IsOwnHelpPage(address)) {
    helpWindow.Get().ShowPage(address, "");
    return;
  }
  OpenOnDesktop(address);
}

}  // namespace zol
