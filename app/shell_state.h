// Program-wide state of the application shell.
#pragma once

#include <string>

#include "core/dialog_state.h"       // DialogActive
#include "core/main_window_shell.h"  // InstanceName

namespace zol {

// Where the preferences are read from and written to at Exit.
extern std::string PreferencesFileName;

}  // namespace zol
