// The recent-file list of the File menu (RecentFiles, oldest first).
#pragma once

#include <string>
#include <vector>

namespace zol {

// An opened file becomes the newest entry (names of 3 characters or fewer
// are only removed); the oldest go while the list is longer than
// FormatInfo.NFileList.
void RememberRecentFile(const std::string& name);

struct RecentFileItem {
  std::string caption;  // "1. newest"
  int tag = 0;          // the entry's index in RecentFiles
};

// The File menu's items, newest first.
std::vector<RecentFileItem> RecentFileItems();

}  // namespace zol
