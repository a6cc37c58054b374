// Executing macro lines: a line is split into its commands, and each command
// goes through the dispatch table, whose rows are tried in a fixed order
// until one handler recognises the command.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// Splits the line at the command separator (";", or ": " under the decimal
// comma) and dispatches each command; stops at the first error.
void ExecuteMacroLine(const std::string& line, bool& handled, bool logLines);

// Dispatches one command.  handled: a handler took it; an unrecognised
// command that is not empty is error 359.  Answers the number of the
// dispatch-table row that took it (0: none).
std::int32_t DispatchMacroCommand(const std::string& command, bool& handled, bool logLines);

}  // namespace zol
