/*
 * Connects the dialogs' access interface to the loader's functions and to the manager file on
 * disk. It keeps no copy of the list: each request for lines reads the file again.
 */
#include "app/library_manager_link.h"

#include "app/external_libraries.h"
#include "app/library_choices.h"
#include "app/library_manager.h"
#include "app/user_libraries.h"
#include "core/startup_settings.h"
#include "windows/dialogs/function_info/library_manager_access.h"

namespace zol {

namespace {

class LoaderAccess : public LibraryManagerAccess {
 public:
  std::string FileToRead() override { return LibraryManagerFileToRead(); }
  std::vector<std::string> Lines() override {
    const std::string file = LibraryManagerFileToRead();
    return file.empty() ? std::vector<std::string>() : ReadLibraryManager(file).Lines();
  }
  // Settings are written only where they may be.
  bool Write(const std::string& text) override {
    // When settings may not be written, the answer is false and the file is not touched.
    return DefaultsWritable && WriteLibraryManager(LibraryManagerFileToWrite(), text, false);
  }
  std::vector<std::string> LoadedLibraries() override { return LoadedLibraryFiles; }
  std::vector<std::string> LibraryFolders() override { return UserLibraryRoots(); }
  // The choices come from the file, so edits must be written before this call to take effect.
  void ApplyChoices() override { ApplyLibraryChoices(Lines()); }
  std::string FindHelpFile(const std::string& base,
                           const std::vector<std::string>& extensions) override {
    // Without the qualifier the name would mean this member, which would call itself without end.
    return zol::FindHelpFile(base, extensions);
  }
};

}  // namespace

void InstallLibraryManagerAccess() {
  // Static, so the registered address stays valid after this function returns.
  static LoaderAccess access;
  LibraryManagerAccessSlot().Set(&access);
}

}  // namespace zol
