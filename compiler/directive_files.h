// The files that the import and export directives read and append to: found
// through the folders of the run, with the current folder left where the
// file was found, as the open dialogs and other file commands leave it.
#pragma once

#include <filesystem>
#include <string>

namespace zol {

// Whether the file exists, as named or in a remembered folder (LocateFile);
// the current folder is given back when it is not found.
bool FindImportFile(const std::string& name);

// The on-disk path of a file that FindImportFile has just found.
std::filesystem::path FoundFilePath(const std::string& name);

}  // namespace zol
