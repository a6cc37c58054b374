/*
 * Keeps the program's folders as global strings and finds files by searching from them. LocateFile
 * is the centre: it tries the name as given, then in each folder of FolderList, and moves
 * CurrentFolder as it goes, so LocatedFileName must be asked before anything else changes that
 * folder. FoundFilePath wraps the pair and puts the state back, and the existence and date queries
 * rely on it. Since the search state is global, a search inside another one has to go through such
 * a wrapper.
 */
#include "core/folders.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/file_names.h"
#include "core/global_reset.h"
#include "core/types.h"

namespace zol {

std::string ProgramFolder;
std::string DataFolder;
std::string CurrentFolder;
std::string DocumentFileName;
std::vector<std::string> FolderList;
std::vector<std::string> PreferenceFolders;
std::string PreferencesFileName;

std::string ProgramFileOverride;

std::string RunningProgramFile() {
  if (!ProgramFileOverride.empty()) return ProgramFileOverride;
  std::error_code error;
  // On Linux this link names the running executable.
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string UserConfigFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A variable that is set but empty counts as unset.
  if (config && *config) return std::string(config) + "/zol";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config/zol";
}

void SetProgramFolders(const std::string& programFile) {
  std::filesystem::path folder = std::filesystem::path(programFile).parent_path();
  // A program file given without a folder has an empty parent, which stands for ".".
  if (folder.empty()) folder = ".";
  ProgramFolder = folder.string();
  // ProgramFolder must be set first, as FactoryDataFolder reads it: /opt/zol/zol gives /opt/zol
  // and then /opt/zol/data.
  DataFolder = FactoryDataFolder();
}

std::string FactoryDataFolder() { return (std::filesystem::path(ProgramFolder) / "data").string(); }

// The name the last LocateFile found a file under; empty when it found none.
static std::string LastFoundName;

static void ResetFolders() {
  // As before SetProgramFolders: a start sets them again.
  ProgramFolder.clear();
  DataFolder.clear();
  LastFoundName.clear();
  CurrentFolder.clear();
  FolderList.clear();
  PreferenceFolders.clear();
  PreferencesFileName.clear();
  DocumentFileName.clear();
  ProgramFileOverride.clear();
}
ZOL_RESET_HOOK(ResetFolders)

namespace {
std::string WithoutQuotes(std::string name) {
  // Only a full pair of quotes is removed; a single quote character by itself is kept because of
  // the length test.
  if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'')
    name = name.substr(1, name.size() - 2);
  return name;
}

// Makes folder the current folder when it can be entered.
void EnterFolder(const std::string& folder) {
  // A relative folder counts from the current folder as it was before this assignment. A missing
  // folder changes nothing.
  if (FolderExistsAnyCase(folder)) CurrentFolder = PathText(ResolveFilePath(folder));
}
}  // namespace

void RememberFolder(const std::string& folder) {
  size_t start = folder.find_first_not_of(' ');
  if (start == std::string::npos || !FolderExistsAnyCase(folder.substr(start))) return;
  std::string resolved = PathText(ResolveFilePath(folder.substr(start)));
  const std::string upper = UpperCase(resolved);
  // Folders that differ only in letter case count as one, and the first spelling stays. Search
  // order is the order of adding.
  for (const auto& known : FolderList) {
    if (UpperCase(known) == upper) return;
  }
  FolderList.push_back(resolved);
}

bool LocateFile(const std::string& given) {
  const std::string name = WithoutQuotes(given);
  if (name.empty()) return false;
  // This returns before the last found name is cleared, so asking for the clipboard disturbs
  // neither that name nor the current folder.
  if (UpperCase(name) == "CLIPBOARD") return true;
  LastFoundName.clear();

  bool found = false;
  const std::string folder = FolderPart(name);
  if (!folder.empty()) {
    // The file is tested before its folder is entered, since a relative name counts from the old
    // folder. From /m, "sub/a.lkt" is found as /m/sub/a.lkt, and /m/sub then becomes current.
    found = FileExistsAnyCase(name);
    EnterFolder(folder);
  }
  if (found) {
    LastFoundName = name;
    return true;
  }
  if (FilePart(name).starts_with("*")) return false;

  found = FileExistsAnyCase(name);
  for (size_t i = 0; !found && i < FolderList.size(); ++i) {
    // FileExistsAnyCase looks from CurrentFolder, so each candidate has to become current before
    // the test. After a search without success the last one tried stays current.
    CurrentFolder = FolderList[i];
    found = FileExistsAnyCase(name);
  }
  if (!found) return false;
  // A folder part found from another folder is entered too: the file's own
  // folder is current however the search found it.
  if (!folder.empty()) EnterFolder(folder);
  LastFoundName = name;
  return true;
}

std::string LocatedFileName(const std::string& given) {
  const std::string name = WithoutQuotes(given);
  // The search left the file's own folder current.
  if (name == LastFoundName) return FilePart(name);
  // Without a matching search just before, the name is kept whole if it can be reached from here,
  // else cut to its file part.
  return FileExistsAnyCase(name) ? name : FilePart(name);
}

bool FileExistsOnSearchPath(const std::string& given) {
  const std::string name = WithoutQuotes(given);
  if (name.empty()) return false;
  // The direct test leaves the search state alone; only when it fails is the folder list searched.
  if (FileExistsAnyCase(name)) return true;
  return !FolderList.empty() && FoundFilePath(name).has_value();
}

double FileDateTime(const std::string& name) {
  if (!FileExistsAnyCase(name)) return 0;
  std::error_code ec;
  auto written = std::filesystem::last_write_time(ResolveFilePath(name), ec);
  if (ec) return 0;
  auto system = std::chrono::file_clock::to_sys(written);
  std::time_t seconds = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  localtime_r(&seconds, &local);
  const double secondsOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  // Whole days from the civil date, so the fraction follows local time.
  std::tm midnight = local;
  midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
  midnight.tm_isdst = -1;
  // The local date is read as if it were UTC, which gives whole days free of time zone and
  // daylight saving shifts. A file written on 2 January 1970 at 06:00 local time gives 1 + 25569 +
  // 0.25 = 25570.25.
  std::time_t utcMidnight = timegm(&midnight);
  const double days = static_cast<double>(utcMidnight / 86400) + 25569.0;  // 1970-01-01
  return days + secondsOfDay / 86400.0;
}

std::optional<std::filesystem::path> FoundFilePath(const std::string& name) {
  const std::string folder = CurrentFolder;
  const std::string lastFound = LastFoundName;
  std::optional<std::filesystem::path> path;
  // The path is worked out before the folder is put back, because the located name is relative to
  // the folder the search ended in.
  if (LocateFile(name)) path = ResolveFilePath(LocatedFileName(name));
  CurrentFolder = folder;
  LastFoundName = lastFound;
  return path;
}

TextFileTarget TextFileTargetFor(const std::string& name, bool appendWanted) {
  const std::string folderBefore = CurrentFolder;
  if (appendWanted && LocateFile(name)) return {ResolveFilePath(LocatedFileName(name)), true};
  // A failed search may have moved the current folder; ExactFilePath must count from the one
  // before it.
  CurrentFolder = folderBefore;
  // A new file is the name as written, never a namesake in another case.
  return {ExactFilePath(name), false};
}

double FoundFileDateTime(const std::string& name) {
  const std::optional<std::filesystem::path> path = FoundFilePath(name);
  // A file that vanishes between the search and this call also gives 0.
  return path ? FileDateTime(PathText(*path)) : 0;
}

}  // namespace zol
