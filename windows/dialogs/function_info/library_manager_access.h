// What the Function Information dialog and the library manager need of the
// user-library loader above them: the manager file, read and written as the
// loader does, the library files loaded and the help-file search.  The program
// registers the loader's answers at start-up; without them there is no
// manager file and no library.
#pragma once

#include <string>
#include <vector>

#include "core/handler_slot.h"

namespace zol {

class LibraryManagerAccess {
 public:
  virtual ~LibraryManagerAccess() = default;
  // The manager file to read; empty when there is none.
  virtual std::string FileToRead() { return {}; }
  // The lines of that file, as the start-up reads them; none without it.
  virtual std::vector<std::string> Lines() { return {}; }
  // Writes the manager file anew where settings may be written; false when
  // settings may not be written here or the write failed (after showing
  // why).
  virtual bool Write(const std::string& /*text*/) { return false; }
  // The library files loaded: a path, or a path, the character 1 and its
  // help file's path; a path ending in "~" was unloaded.
  virtual std::vector<std::string> LoadedLibraries() { return {}; }
  // The user library folders, where picture and table libraries are found.
  virtual std::vector<std::string> LibraryFolders() { return {}; }
  // Applies the manager file's choices to the running program: libraries
  // set to load are loaded, those set not to load are unloaded.
  virtual void ApplyChoices() {}
  // The first existing file among base + each extension, any letter case.
  virtual std::string FindHelpFile(const std::string& /*base*/,
                                   const std::vector<std::string>& /*extensions*/) {
    return {};
  }
};
HandlerSlot<LibraryManagerAccess>& LibraryManagerAccessSlot();

}  // namespace zol
