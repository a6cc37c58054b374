// The start of a fuzz target that compiles statements: a recording user
// interface, the start-up state, and the compiler's warnings kept off
// standard error.
#pragma once

#include <string>

#include "core/global_reset.h"
#include "core/recording_user_interface.h"
#include "core/windows/warnings_window.h"

namespace zol::fuzz {

struct NoWarnings : WarningsWindow {
  void AddWarning(const std::string&) override {}
};

// Runs once, before the first input.
inline bool StartQuietly() {
  SetUserInterface(new RecordingUserInterface);
  ResetAllGlobalState();
  SetWindow<WarningsWindow>(new NoWarnings);
  return true;
}

}  // namespace zol::fuzz
