// Program-wide state of the application shell.
#pragma once

#include <string>

#include "core/main_window_shell.h"  // InstanceName

namespace zol {

// A dialog of the shell is up (the multiple-copy warning).
extern bool DialogActive;
// Where the preferences are read from and written to at Exit.
extern std::string PreferencesFileName;

}  // namespace zol
