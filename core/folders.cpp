#include "core/folders.h"

#include <algorithm>

#include "core/global_reset.h"

namespace zol {

std::string ProgramFolder;
std::string DataFolder;
std::string CurrentFolder;
std::vector<std::string> FolderList;
std::vector<std::string> PreferenceFolders;

void RememberFolder(const std::string& folder) {
  if (folder.empty()) return;
  if (std::find(FolderList.begin(), FolderList.end(), folder) == FolderList.end())
    FolderList.push_back(folder);
}

static void ResetFolders() {
  FolderList.clear();
  PreferenceFolders.clear();
}
ZOL_RESET_HOOK(ResetFolders)

}  // namespace zol
