#include "compiler/directive_files.h"

#include "core/file_names.h"
#include "core/folders.h"

namespace zol {

bool FindImportFile(const std::string& name) {
  const std::string folder = CurrentFolder;
  if (LocateFile(name)) return true;
  CurrentFolder = folder;
  return false;
}

// A name with a folder part was found either from the folder it left
// current, or (a relative folder part) from a remembered folder.
std::filesystem::path FoundFilePath(const std::string& name) {
  return ResolveFilePath(FileExistsAnyCase(name) ? name : FilePart(name));
}

}  // namespace zol
