// The unit texts offered for selection, loaded from the default-units file of
// the unit system in force.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zol {

extern std::vector<std::string> DefaultUnitsList;
extern std::string DefaultUnitsFileName;
extern bool DefaultUnitsFromFile;  // the list comes from its unit system's file
extern bool DefaultUnitsChanged;   // the list has unsaved changes

// The unit strings of a units-list file's text, one a line (CR LF, LF or a
// lone CR ends a line): each line is cut at a NUL byte and trimmed, and
// empty lines are left out.
std::vector<std::string> UnitsListFromText(std::string_view text);
// The text of a units-list file: one unit string a line, CR LF breaks.
std::string UnitsListText(const std::vector<std::string>& list);
// Reads a units-list file into list; when it cannot be read, list is left
// as it was and ioError holds the I/O error number.
bool ReadUnitsListFile(const std::string& path, std::vector<std::string>& list, int& ioError);

// The default-units file of DataFolder for the unit system in force.
std::string DefaultUnitsFilePath();

// Empties the list and loads the default-units file of the unit system in
// force when it exists.
void LoadDefaultUnitsList();

// The list follows the unit system or the data folder: DefaultUnitsFileName
// becomes the default-units file of DataFolder for the unit system in force
// and, when that file exists, the list is loaded from it.  A missing file
// leaves the list and its flags as they were.
void ReloadDefaultUnitsList();

// Writes a changed list to the default-units file of the unit system in
// force, when the program may write its settings files; a failure to write
// is ignored.
void SaveDefaultUnitsFile();
// Writes a changed list to its own file before another list replaces it:
// the unit system's file for its own list, else the file it was loaded
// from or saved to.
void SaveChangedUnitsList();

}  // namespace zol
