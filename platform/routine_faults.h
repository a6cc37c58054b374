// The report of a fault inside a user's library routine.  Such a fault cannot
// be contained in the process, so the program does not try to go on: while a
// library runs, a scope names the library and the routine, and handlers of
// the fault signals write one line about them to standard error, then give
// the signal to the handler found before them, so that the process ends by
// that signal (a core dump and the sanitizers still see it).
#pragma once

#include <string>

namespace zol {

// Installs the handlers once, on an alternate signal stack (a stack overflow
// still gets its report).  report is the line's text with %%1 for the
// library's path, %%2 for the signal's name and %%3 for the routine's name;
// later calls change nothing.
void InstallRoutineFaultHandlers(const std::string& report);

// Names the library and the routine running while it lives; the texts must
// outlive the scope.  Scopes nest.
class RoutineFaultScope {
 public:
  RoutineFaultScope(const char* library, const char* routine);
  ~RoutineFaultScope();
  RoutineFaultScope(const RoutineFaultScope&) = delete;
  RoutineFaultScope& operator=(const RoutineFaultScope&) = delete;

 private:
  const char* outerLibrary_;
  const char* outerRoutine_;
};

}  // namespace zol
