// The two programs behind the one zol command.  Runs without a display
// (/SOLVE, /CHECK, /LATEX, /PDF, macros) stay in zol, which links no Qt
// library; windows and the automation socket (/SERVE, /SEND) need Qt, so zol
// hands those over to the windowed program beside it.
#pragma once

#include <string>
#include <vector>

namespace zol {

// The file name of the windowed program, in the folder of zol.
inline constexpr const char* WindowedProgramName = "zol_windowed";

// Whether the arguments ask for /SERVE or /SEND.
bool IsAutomationCommandLine(const std::vector<std::string>& args);

// The command line needs the windowed program: a window, the automation
// socket, or printing (/PRINT, or a macro with PRINT or PRINTSETUP).
bool NeedsWindowedProgram(const std::vector<std::string>& args);

// Replaces this process by the windowed program with the same arguments;
// returns only when that fails, with the exit code after the message.
int StartWindowedProgram(char** argv);

}  // namespace zol
