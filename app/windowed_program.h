// The windowed program behind the zol command.  Runs without a display
// (/SOLVE, /CHECK, /LATEX, /PDF, macros) stay in zol, which links no Qt
// library; windows and the automation socket (/SERVE, /SEND) need Qt, so zol
// opens the windowed program, a module beside it, and hands them over.
#pragma once

#include <string>
#include <vector>

namespace zol {

// The file name of the windowed program's module, in the folder of zol.
inline constexpr const char* WindowedProgramName = "libzol_windowed.so";
// The module's entry, called as main is, by its unmangled name.
inline constexpr const char* WindowedProgramEntry = "ZolWindowedMain";

// Whether the arguments ask for /SERVE or /SEND.
bool IsAutomationCommandLine(const std::vector<std::string>& args);

// The command line needs the windowed program: a window, the automation
// socket, or printing (/PRINT, or a macro with PRINT or PRINTSETUP).
bool NeedsWindowedProgram(const std::vector<std::string>& args);

// Opens the windowed program and runs it with the same arguments; returns its
// exit code, or 1 after the message when the module cannot be opened.
int StartWindowedProgram(int argc, char** argv);

}  // namespace zol

// The windowed program's entry, defined in the module; zol reaches it through
// the dynamic loader only.
extern "C" int ZolWindowedMain(int argc, char** argv);
