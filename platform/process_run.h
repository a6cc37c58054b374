// Running an outside program and waiting for it: an argument vector (no
// shell), a working folder, and a time limit after which it is stopped.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zol {

struct ProcessOutcome {
  bool Started = false;
  bool TimedOut = false;  // stopped at the time limit
  int ExitStatus = -1;    // the program's exit status; -1 when it ended by a signal
  int StartError = 0;     // errno when it could not be started
};

// Runs arguments[0] (a path, or a name looked up on PATH) with the arguments,
// in folder, with standard input reading nothing and standard output and
// error discarded; waits until it ends or the limit passes, then stops it
// and everything it started.
ProcessOutcome RunProcessAndWait(const std::vector<std::string>& arguments,
                                 const std::string& folder, std::chrono::milliseconds limit);

// The path of an executable file of that name in a folder of PATH; empty
// when there is none.
std::string FindProgramOnPath(const std::string& name);

}  // namespace zol
