// Files, folders and programs: the program and data folders, the current
// folder (a variable of ours: the process's working folder never changes),
// the list of remembered folders and the search for a named file.
#pragma once

#include <string>
#include <vector>

namespace zol {

extern std::string ProgramFolder;  // folder of the executable
extern std::string DataFolder;     // data/ beside it
extern std::string CurrentFolder;  // "the current folder" of the design
// Folders worked in during a run, searched by LocateFile.
extern std::vector<std::string> FolderList;
// The three folders kept in the preferences file.
extern std::vector<std::string> PreferenceFolders;

// The running program's file, with its path; empty when the system cannot tell.
std::string RunningProgramFile();

// ProgramFolder becomes the folder of programFile, DataFolder the "data"
// folder beside it.
void SetProgramFolders(const std::string& programFile);

// Adds folder to FolderList unless it is there already.
void RememberFolder(const std::string& folder);

}  // namespace zol
