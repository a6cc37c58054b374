#include "compiler/directive_files.h"

#include "core/file_names.h"
#include "core/folders.h"

namespace zol {

bool FindImportFile(const std::string& name, std::filesystem::path& found) {
  const std::string folder = CurrentFolder;
  const bool exists = LocateFile(name);
  if (exists) found = ResolveFilePath(LocatedFileName(name));
  CurrentFolder = folder;
  return exists;
}

}  // namespace zol
