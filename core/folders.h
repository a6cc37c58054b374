// Files and folders: the program and data folders, the current folder (a
// variable of ours: the process's working folder never changes), the folders
// worked in during a run and the search for a file named in the equations.
// Folder names are program text (code page 1252) with "/" separators.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zol {

extern std::string ProgramFolder;  // folder of the executable
extern std::string DataFolder;     // data/ beside it
// "The current folder": relative file names count from here; empty means the
// folder the program was started in.
extern std::string CurrentFolder;
// The open model document with its path; empty for a model never saved.
extern std::string DocumentFileName;
// Folders worked in during a run, searched by LocateFile; no duplicates
// (compared ignoring case).  Filled only by RememberFolder.
extern std::vector<std::string> FolderList;
// The three folders kept in the preferences file.
extern std::vector<std::string> PreferenceFolders;
// Where the preferences are read from and written to at Exit.
extern std::string PreferencesFileName;

// Names another file as the running program's (tests; empty: none).
extern std::string ProgramFileOverride;
// The running program's file, with its path; empty when the system cannot tell.
std::string RunningProgramFile();

// The user's configuration folder, where the defaults and preferences files
// are written: $XDG_CONFIG_HOME/zol, else ~/.config/zol.  It may not exist.
std::string UserConfigFolder();

// ProgramFolder becomes the folder of programFile, DataFolder the "data"
// folder beside it.
void SetProgramFolders(const std::string& programFile);

// The data folder the program comes with: "data" beside ProgramFolder.
// DataFolder differs from it when the preferences chose another.
std::string FactoryDataFolder();

// Adds an existing folder to FolderList (leading blanks removed) unless it is
// there already.
void RememberFolder(const std::string& folder);

// Whether the file exists: as named (a folder part becomes the current
// folder), then in each folder of FolderList.  The current folder stays where
// the search ended, so the caller can open a found file by its plain name.
// "CLIPBOARD" always exists; a file part that begins with "*" never does.
bool LocateFile(const std::string& name);

// After LocateFile found name: the name that reaches the file from the
// current folder, which is the file's own folder.
std::string LocatedFileName(const std::string& name);

// Like LocateFile, but the current folder is left as it was.
bool FileExistsOnSearchPath(const std::string& name);

// The file's modification time as a date-time real (days since 30 December
// 1899, local time, the fraction the time of day); 0 for a missing file.
double FileDateTime(const std::string& name);

// The path of the file LocateFile finds under name, if it finds one; the
// current folder is left as it was.
std::optional<std::filesystem::path> FoundFilePath(const std::string& name);

// Where text written under name goes.  With append wanted, a file that
// LocateFile finds is appended to (its folder stays current); otherwise, and
// when none is found, a new file is written where the name points from the
// folder current before, spelled as written (a namesake in another letter
// case is left alone).
struct TextFileTarget {
  std::filesystem::path path;
  bool append = false;
};
TextFileTarget TextFileTargetFor(const std::string& name, bool appendWanted);

// FileDateTime of the file LocateFile finds under name, 0 when it finds
// none; the current folder is left as it was.
double FoundFileDateTime(const std::string& name);

}  // namespace zol
