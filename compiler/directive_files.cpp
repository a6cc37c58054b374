#include "compiler/directive_files.h"

#include "core/file_names.h"
#include "core/folders.h"

namespace zol {

bool FindImportFile(const std::string& name, std::filesystem::path& found) {
  const std::string folder = CurrentFolder;
  const bool exists = LocateFile(name);
  // LocateFile leaves the folder it found the file in current.  A name with
  // a folder part was found either from that folder, or (a relative folder
  // part) from a remembered folder.
  if (exists) found = ResolveFilePath(FileExistsAnyCase(name) ? name : FilePart(name));
  CurrentFolder = folder;
  return exists;
}

}  // namespace zol
