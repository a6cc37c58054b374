// The macro commands PAUSE (wait a number of seconds), BEEP (a sound) and
// LOAD (a model of a distributable program).
#pragma once

#include <string>

namespace zol {

// "PAUSE 0.5": waits half a second, letting the user stop the run.
void PauseCommand(const std::string& command, bool& handled);

// "BEEP" or "BEEP n": the sound of slot n (1 to 5) of the preferences, else
// the plain beep.
void BeepCommand(const std::string& command, bool& handled);

// "LOAD #n": in a distributable program its model n; elsewhere a warning.
void LoadCommand(const std::string& command, bool& handled);

}  // namespace zol
