// Macro commands that this version recognises but does not carry out.
#pragma once

#include <string>

namespace zol {

// Ends the run: the command KEYWORD is not available in this version.
void UnavailableMacroCommand(const std::string& keyword);

// Ends the run: the command drives an office program through automation
// services that Linux does not have.  keyword as typed.
void OfficeAutomationCommand(const std::string& keyword);

}  // namespace zol
