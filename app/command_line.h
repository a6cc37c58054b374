// The headless command line: `zol MODEL /SOLVE` and `zol MODEL /CHECK`, and the
// choice between it and the windowed program.
#pragma once

#include <string>
#include <vector>

namespace zol {

// A display is there: QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY is set
// and not empty.
bool DisplayPresent();

// The run stays headless: no display, or "/SOLVE", "/CHECK", "/LATEX",
// "/PDF" or "/PRINT" is given.
bool RunsHeadless(const std::vector<std::string>& args);

// "/PRINT FILE.pdf [WORDS]" is given: the drawing needs the windowed
// program's libraries, though no window opens.
bool PrintsToPdf(const std::vector<std::string>& args);

// The start-up of a run without windows: folders, program state,
// preferences (or the factory settings) and constants.
void StartHeadlessProgram();

// Runs the command line headless; answers the process exit code.  A model
// named without "/SOLVE" or "/CHECK" is solved; a macro file (".EMF") runs.
int RunCommandLine(const std::vector<std::string>& args);

}  // namespace zol
