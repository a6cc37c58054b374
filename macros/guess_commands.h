// The macro commands on guess values: UPDATEGUESS copies the solved values
// into the guesses, RESETGUESS restores the default guesses, and RESET frees
// variables that macro assignments fixed.
#pragma once

#include <string>

namespace zol {

void UpdateGuessCommand(const std::string& command, bool& handled);
void ResetGuessCommand(const std::string& command, bool& handled);
// "RESET A B": each named main-program variable counts as unset by the
// macro again (InUse 0) and leaves AssignedMacroVariables.
void ResetCommand(const std::string& command, bool& handled);

}  // namespace zol
