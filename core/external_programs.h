// Starting outside programs and documents.
#pragma once

#include <string>

namespace zol {

// Starts command (a program with its arguments, or a document that opens in
// its associated program).  A program is waited for while window messages
// go on; a document is not.  True when it started; otherwise the failure is
// shown (message 374 for a missing program, 635 for any other error).
bool RunExternalProgram(const std::string& command);

}  // namespace zol
