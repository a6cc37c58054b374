// The zol command.  Runs without a display are done here, without loading any
// Qt library; a window or the automation socket is the windowed program's.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/process_start.h"
#include "app/windowed_program.h"

int main(int argc, char** argv) {
  zol::PrepareProcess();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (zol::NeedsWindowedProgram(args)) return zol::StartWindowedProgram(argc, argv);
  return zol::RunCommandLine(args);
}
