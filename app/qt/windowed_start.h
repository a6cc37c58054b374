// The windowed program: its start-up up to the message loop, and its run.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zol {

class TZOL_D;

// The start-up in a QApplication that exists, with the user interface that
// is installed: the multiple-copy check, the command line, the document
// windows, the main window's placement, the first model opened and compiled.
// Null when the user declined another copy: the program ends.
std::unique_ptr<TZOL_D> StartWindowedProgram(const std::vector<std::string>& args);

// The whole windowed run: the application, the Qt user interface, the
// start-up and the message loop; answers the exit code.
int RunWindowedProgram(int argc, char** argv, const std::vector<std::string>& args);

}  // namespace zol
