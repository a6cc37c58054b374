// Ctrl+C (SIGINT) during a headless run.  The first one asks the
// calculations to stop, as Esc does in the windows; the run then ends with
// what it was doing.  A second one ends the process at once.
#pragma once

#include "core/headless_user_interface.h"

namespace zol {

// Catches SIGINT while it exists, unless the process was started with SIGINT
// ignored; the previous handling comes back after.
class InterruptSignalCatcher {
 public:
  InterruptSignalCatcher();
  ~InterruptSignalCatcher();
  InterruptSignalCatcher(const InterruptSignalCatcher&) = delete;
  InterruptSignalCatcher& operator=(const InterruptSignalCatcher&) = delete;
};

// True once SIGINT arrived while a catcher existed.
bool InterruptSignalled();

// A headless run's interface whose stop request is Ctrl+C, as Esc is in the
// windows.
class InterruptibleUserInterface : public HeadlessUserInterface {
 public:
  bool PollInterrupt() override { return InterruptSignalled(); }
};

// The exit code of a process that SIGINT ended (128 + 2, as shells report it).
inline constexpr int InterruptedExitCode = 130;

}  // namespace zol
