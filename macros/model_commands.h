// The macro commands on the model as a whole: OPEN, SOLVE, CHECK, CLEAR,
// QUIT, NEW and SAVE.  Each handler takes the command in its own case,
// returns at once when the keyword is not its own, and ends the run through
// ErrorState.
#pragma once

#include <string>

namespace zol {

// A QUIT ended the run: a deliberate end, not a failure.
extern bool MacroQuitRequested;

void OpenCommand(const std::string& command, bool& handled);
void SolveMacroCommand(const std::string& command, bool& handled);
void CheckCommand(const std::string& command, bool& handled);
void ClearCommand(const std::string& command, bool& handled);
void QuitCommand(const std::string& command, bool& handled);
void NewCommand(const std::string& command, bool& handled);
void SaveCommand(const std::string& command, bool& handled);

}  // namespace zol
