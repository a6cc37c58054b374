// The control commands of the macro language: IF ... THEN ... ELSE, GOTO
// and REPEAT ... UNTIL.  Each is a command handler: handled stays false
// when the command is not its own.
#pragma once

#include <string>

namespace zol {

// Runs the chosen branch of "IF condition THEN command [ELSE command]" as
// the next line (within a REPEAT pass: at once).
void IfCommand(const std::string& command, bool& handled);

// "GOTO n" or "GO TO n": the run goes on with the line labelled n.
void GotoCommand(const std::string& command, bool& handled);

// "REPEAT": collects the lines up to the UNTIL line into RepeatBody and
// compiles its condition; the runner loops over the body.
void RepeatCommand(const std::string& command, bool& handled);

}  // namespace zol
