// The user's libraries at start-up: the user library folders and their
// sub-folders are walked, every library file found is loaded (routines in
// the equation language in ".lib" files, routines in dynamic libraries),
// the first textbook file of each folder is taken, the solid-liquid property
// folders are registered for the file search and the help files of the
// libraries are listed.  The same loader serves "$INCLUDE" of a library, the
// Load Library command and LOADLIB.
#pragma once

#include <string>
#include <vector>

#include "app/library_manager.h"

namespace zol {

// The ".lib" files loaded: the full path, or the path, the character 1 and
// the path of its help file.
extern std::vector<std::string> LoadedLibraryFiles;
// The libraries' help files, sorted, each once: the Help submenu's items.
extern std::vector<std::string> LibraryHelpFiles;
// The textbook menu files found while no manager list is in use, and the
// one the textbook menu shows.
extern std::vector<std::string> TextBookFiles;
extern std::string TextBookFileName;
// The system library folder has been scanned: its ".lib" files are not
// loaded again.
extern bool SystemFolderScanned;
// A manager list is in use during this start.
extern bool LibraryManagerInUse;

// The whole load at start-up (before the model is reset).  A distributable
// program's start takes no textbook file; DistributableMode is clear while
// this runs.  With Ctrl held nothing loads.
void ReadExternals();

// Loads everything in one folder and below it.
void ScanLibraryFolder(const std::string& path);

// Loads one library file of any kind.  quiet: a ".lib" file loaded before
// is not loaded again, and nothing is asked.  A dynamic library outside the
// user library folders is refused (2061).  False when nothing loaded.
bool LoadLibraryFile(const std::string& fileName, bool quiet);

// The user library folders: USERLIB of the program folder and of the data
// folder, and the additional folder of the preferences when one is set.
std::vector<std::string> UserLibraryRoots();

// Whether path lies in a user library folder, one of their sub-folders or
// a folder one of their symbolic links leads to (compared resolved).
bool InUserLibraryFolders(const std::string& path);

// Sorts UserFunctions[first..last] by upper-case routine name.
void SortLibraryFunctions(int first, int last);

// Rebuilds LibraryHelpFiles from the library routines' help files.
void BuildLibraryHelpMenu();
// The caption of a help file's menu item: its name, cut before its
// extension.
std::string LibraryHelpCaption(const std::string& helpPath);

// Puts every sub-folder of the solid-liquid property folder in FolderList.
void RegisterSolidLiquidFolders();

// The manager file this start reads: the configuration folder's, else the
// data folder's USERLIB one; empty when neither exists.
std::string LibraryManagerFileToRead();
// The one it writes: in the configuration folder.
std::string LibraryManagerFileToWrite();
// The manager file's list; empty when it cannot be read.
LibraryManagerList ReadLibraryManager(const std::string& path);
// Writes the manager file through a temporary file renamed over the old
// one, so a failed write leaves the old list; false, after showing 616,
// when it cannot be written.  quietWithoutFolder: nothing is shown when the
// folder itself cannot be made.
bool WriteLibraryManager(const std::string& path, const std::string& text,
                         bool quietWithoutFolder = true);

// The start-up's library steps, on both roads: the include hook of the
// set-up pass and the loader of LOADLIB are installed and ReadExternals runs
// (with DistributableMode kept aside).
void LoadUserLibrariesAtStart();

}  // namespace zol
