// The zol executable.  Without a display (or with /SOLVE, /CHECK) it runs
// headless: the model named on the command line is processed and the result
// printed; the windows come with the main-window work.
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"

int main(int argc, char** argv) {
  // DATE$ and TIME$ follow the user's locale; numbers keep the C locale's.
  std::setlocale(LC_TIME, "");
  std::vector<std::string> args(argv + 1, argv + argc);
  return zol::RunCommandLine(args);
}
