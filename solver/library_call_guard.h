// The conditions under which every routine of a user's library runs: the
// library's folder current (the folder before it remembered and restored),
// the floating-point environment saved and restored, the fault report
// naming the routine, and any exception caught.
#pragma once

#include <cfenv>
#include <string>

#include "platform/routine_faults.h"

namespace zol {

class LibraryCallScope {
 public:
  LibraryCallScope(const std::string& folder, const std::string& library,
                   const std::string& routine);
  ~LibraryCallScope();
  LibraryCallScope(const LibraryCallScope&) = delete;
  LibraryCallScope& operator=(const LibraryCallScope&) = delete;

 private:
  std::string before_;
  std::fenv_t environment_;
  RoutineFaultScope running_;
};

// Runs call() in a LibraryCallScope; false when it threw.
template <class Call>
bool GuardedLibraryCall(const std::string& folder, const std::string& library,
                        const std::string& routine, Call&& call) {
  LibraryCallScope scope(folder, library, routine);
  try {
    call();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace zol
