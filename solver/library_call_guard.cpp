#include "solver/library_call_guard.h"

#include <utility>

#include "core/folders.h"
#include "core/global_reset.h"

namespace zol {

namespace {

// The folder that RememberFolder was last given, and the list as it was
// afterwards: the same folder again changes nothing, so the call road skips
// the file-system look-up until the list or the folder changes.
bool HasRemembered = false;
std::string LastRemembered;
size_t RememberedListSize = 0;
std::string RememberedListLast;

void RememberFolderOnce(const std::string& folder) {
  const bool unchanged =
      FolderList.size() == RememberedListSize &&
      (FolderList.empty() ? RememberedListLast.empty() : FolderList.back() == RememberedListLast);
  if (HasRemembered && unchanged && folder == LastRemembered) return;
  RememberFolder(folder);
  HasRemembered = true;
  LastRemembered = folder;
  RememberedListSize = FolderList.size();
  RememberedListLast = FolderList.empty() ? std::string() : FolderList.back();
}

void ForgetRememberedFolder() { HasRemembered = false; }
ZOL_RESET_HOOK(ForgetRememberedFolder)

}  // namespace

LibraryCallScope::LibraryCallScope(const std::string& folder, const std::string& library,
                                   const std::string& routine)
    : before_(CurrentFolder), running_(library.c_str(), routine.c_str()) {
  RememberFolderOnce(before_);
  CurrentFolder = folder;
  std::fegetenv(&environment_);
}

LibraryCallScope::~LibraryCallScope() {
  std::fesetenv(&environment_);
  CurrentFolder = std::move(before_);
}

}  // namespace zol
