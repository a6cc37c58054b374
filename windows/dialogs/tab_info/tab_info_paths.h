// File-name helpers the tab information dialogs share.
#pragma once

#include <string>

namespace zol {

// The folder part of a path: up to its last "/" (excluded); empty when the
// path has no folder.
inline std::string FolderOfPath(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace zol
