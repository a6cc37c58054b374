// "zol FILE.EMF" without windows: the macro runs after the start-up, alerts
// go to its log only, standard output stays empty, and a failed run says on
// standard error which line failed and why.
#pragma once

#include <string>
#include <vector>

namespace zol {

// The argument that names a macro file (extension ".EMF"); empty when none.
std::string MacroFileArgument(const std::vector<std::string>& args);

// The macro file holds a PRINT or PRINTSETUP command: printers are then
// asked for, which takes the windowed program's printer support even
// without a display.  False when the file cannot be read.
bool MacroFilePrints(const std::string& macroFile);
// The macro file holds a SAVEPLOT command: pictures are drawn, which takes
// the windowed program's picture writer even without a display.
bool MacroFileSavesPlots(const std::string& macroFile);

// Runs the macro file (as typed, UTF-8); answers the exit code: 0 when the
// run ended without an error, else 1.
int RunMacroCommandLine(const std::string& macroFile);

}  // namespace zol
