// Program-wide state of the application shell.
#pragma once

#include <string>

namespace zol {

// The application's title: "ZOL", or "ZOL(n)" for the n-th running copy.
extern std::string InstanceName;
// A dialog of the shell is up (the multiple-copy warning).
extern bool DialogActive;
// Where the preferences are read from and written to at Exit.
extern std::string PreferencesFileName;

}  // namespace zol
