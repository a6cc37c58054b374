// The unit texts offered for selection, loaded from the default-units file of
// the unit system in force.
#pragma once

#include <string>
#include <vector>

namespace zol {

extern std::vector<std::string> DefaultUnitsList;
extern std::string DefaultUnitsFileName;
extern bool DefaultUnitsFromFile;  // the list comes from its unit system's file
extern bool DefaultUnitsChanged;   // the list has unsaved changes

// The default-units file of DataFolder for the unit system in force.
std::string DefaultUnitsFilePath();

// Empties the list and loads the default-units file of the unit system in
// force when it exists.
void LoadDefaultUnitsList();

// Writes a changed list to the default-units file of the unit system in
// force, when the program may write its settings files; a failure to write
// is ignored.
void SaveDefaultUnitsFile();

}  // namespace zol
