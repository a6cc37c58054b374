/*
 * Wraps FoundFilePath as a yes or no answer, leaving found unchanged when there is no file.
 */
#include "compiler/directive_files.h"

#include "core/file_names.h"
#include "core/folders.h"

namespace zol {

bool FindImportFile(const std::string& name, std::filesystem::path& found) {
  const std::optional<std::filesystem::path> path = FoundFilePath(name);
  if (path) found = *path;
  return path.has_value();
}

}  // namespace zol
