// Program-wide state of the application shell.
#pragma once

#include <string>

#include "core/dialog_state.h"       // DialogActive
#include "core/folders.h"            // PreferencesFileName
#include "core/main_window_shell.h"  // InstanceName
