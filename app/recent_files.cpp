/*
 * Keeps RecentFiles free of duplicates and within its limit, and turns it round for the menu; an
 * item's tag holds only until the list changes.
 */
#include "app/recent_files.h"

#include <algorithm>

#include "files/preferences_file.h"
#include "core/settings.h"

namespace zol {

void RememberRecentFile(const std::string& name) {
  std::erase(RecentFiles, name);
  if (name.size() <= 3) return;
  RecentFiles.push_back(name);
  const size_t limit = static_cast<size_t>(std::max<int>(FormatInfo.NFileList, 0));
  if (RecentFiles.size() > limit) RecentFiles.erase(RecentFiles.begin(), RecentFiles.end() - limit);
}

std::vector<RecentFileItem> RecentFileItems() {
  std::vector<RecentFileItem> items;
  const int count = static_cast<int>(RecentFiles.size());
  for (int n = 0; n < count; ++n) {
    // With three entries, n = 0 gives index 2, the newest.
    const int index = count - 1 - n;
    items.push_back({std::to_string(n + 1) + ". " + RecentFiles[index], index});
  }
  return items;
}

}  // namespace zol
