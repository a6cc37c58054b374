// The zol command.  Runs without a display are done here, without loading any
// Qt library; a window or the automation socket is the windowed program's.
#include <clocale>
#include <csignal>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/windowed_program.h"

int main(int argc, char** argv) {
  // DATE$ and TIME$ follow the user's locale; numbers keep the C locale's.
  std::setlocale(LC_TIME, "");
  // Beyond a file-size limit a write fails with EFBIG and the save says so,
  // rather than the signal ending the program with the file half written.
  // The windowed program inherits the ignored signal.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (zol::NeedsWindowedProgram(args)) return zol::StartWindowedProgram(argv);
  return zol::RunCommandLine(args);
}
