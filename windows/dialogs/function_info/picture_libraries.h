// Picture and table libraries: ".TOC" files in the user library folders.
// A picture library pairs each routine of a library with a picture, a help
// topic and an example call, grouped in submenus; a table library names a
// lookup file and three of its columns.  Line 2 of the file tells which:
// 1 or -1 a picture library (a positive number hides its four ID lines),
// 2 or -2 a table library.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zol {

// One library found by the scan: its name (the file name without ".TOC")
// and folder, and its type number: k + 1 for a picture library, k + 2001
// for a table library, k the number of libraries found before it.
struct TocLibrary {
  std::string name;
  std::string folder;
  int type = 0;
};
inline constexpr int TableLibraryTypeBase = 2000;

// The libraries of the folders (each once by its resolved path), their
// sub-folders in upper-case name order (hidden ones skipped) and the
// folders their symbolic links lead to.  A library whose "<FOLDER>/<NAME>.lib
// N" line is among the manager's lines is left out, as is a file whose
// line 2 is no library kind.
std::vector<TocLibrary> ScanTocLibraries(const std::vector<std::string>& roots,
                                         const std::vector<std::string>& managerLines);
// The libraries of one folder, appended to found, at most 2000.
void AddTocFilesOfFolder(const std::string& folder, const std::vector<std::string>& managerLines,
                         std::vector<TocLibrary>& found);

// The kind number of line 2: 1 picture, 2 table, 0 none.
int TocLibraryKind(const std::string& line2);

// One entry of a picture library.
struct TPicInfo {
  int SubMenu = 0;
  std::string Name, LIB, HLP, BMP, Example;
  std::string Directory;  // the ".TOC" file's folder, ending in "/"
};

struct PictureLibrary {
  std::array<std::string, 4> idLines;  // empty when not shown
  std::vector<std::string> subMenus;   // "dummy" alone when the file has none
  std::vector<TPicInfo> entries;       // PicLibList, in file order
  std::string error;                   // "Bad PicLib file: ..." when the reading stopped
};

// Reads the lines of a picture library that lies in directory.
PictureLibrary ReadPictureLibrary(const std::vector<std::string>& lines,
                                  const std::string& directory);

// The number of entries of the submenu.
int GetPicLibListCount(const std::vector<TPicInfo>& list, int subMenu);
// The entry at position (from 0) within the submenu; when no entry has that
// submenu, the last entry; null for an empty list.
const TPicInfo* GetPicInfo(const std::vector<TPicInfo>& list, int position, int subMenu);

// Where a picture of that size is drawn in the 213 by 160 frame at left 8,
// top 19, keeping its proportions.
struct PictureFit {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PictureFit&) const = default;
};
PictureFit FitPicture(int width, int height);

// The routine an example calls, in upper case: after its first "=", before
// its first "(", without a leading "CALL ".
std::string ExampleRoutineName(const std::string& example);
// Whether that routine is loaded (a library Function or Procedure, or a
// Module of a library).
bool ExampleRoutineLoaded(const std::string& example);
inline constexpr const char* RoutineNotLoadedText = "****  This function has not been loaded. ****";

// The index page of a help reference "file@topic": up to ten characters
// after the "@" become "1".
std::string HelpIndexReference(const std::string& help);

}  // namespace zol
