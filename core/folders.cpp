#include "core/folders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/global_reset.h"

namespace zol {

std::string ProgramFolder;
std::string DataFolder;
std::string CurrentFolder;
std::vector<std::string> FolderList;
std::vector<std::string> PreferenceFolders;

std::string RunningProgramFile() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

void SetProgramFolders(const std::string& programFile) {
  std::filesystem::path folder = std::filesystem::path(programFile).parent_path();
  if (folder.empty()) folder = ".";
  ProgramFolder = folder.string();
  DataFolder = (folder / "data").string();
}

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
