// The zol executable.  Without a display (or with /SOLVE, /CHECK) it runs
// headless: the model named on the command line is processed and the result
// printed; the windows come with the main-window work.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return zol::RunCommandLine(args);
}
