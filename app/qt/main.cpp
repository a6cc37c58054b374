// The windowed program that zol hands windows and the automation socket to.
// Started on its own it takes every road zol takes: without a display, or
// with /SOLVE or /CHECK, it runs headless.
#include <clocale>
#include <csignal>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/qt/automation_command_line.h"
#include "app/qt/windowed_start.h"
#include "app/windowed_program.h"

int main(int argc, char** argv) {
  // DATE$ and TIME$ follow the user's locale; numbers keep the C locale's.
  std::setlocale(LC_TIME, "");
  // Beyond a file-size limit a write fails with EFBIG and the save says so,
  // rather than the signal ending the program with the file half written.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (zol::IsAutomationCommandLine(args)) return zol::RunAutomationCommandLine(argc, argv, args);
  if (zol::RunsHeadless(args)) return zol::RunCommandLine(args);
  return zol::RunWindowedProgram(argc, argv, args);
}
