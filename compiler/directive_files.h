// The files that the import and export directives read and append to: found
// as named or in a folder worked in during the run.  The current folder is
// left as it was, so that the relative names of later lines still count from
// the model's folder.
#pragma once

#include <filesystem>
#include <string>

namespace zol {

// Whether the file exists, as named or in a remembered folder (LocateFile);
// found receives its on-disk path.
bool FindImportFile(const std::string& name, std::filesystem::path& found);

}  // namespace zol
