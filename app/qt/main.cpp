// The windowed program that zol hands windows and the automation socket to.
// Started on its own it takes every road zol takes: without a display, or
// with /SOLVE, /CHECK or /PRINT, it runs headless.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/process_start.h"
#include "app/qt/automation_command_line.h"
#include "app/qt/windowed_start.h"
#include "app/windowed_program.h"
#include "core/qt/print_targets.h"
#include "core/qt/qt_printer_orientation.h"
#include "plot/qt/plot_picture_export.h"
#include "windows/plot/plot_picture_writing.h"

int main(int argc, char** argv) {
  zol::PrepareProcess();
  std::vector<std::string> args(argv + 1, argv + argc);
  // Macros, reports and the command line write plot pictures through it.
  static zol::QtPlotPictureRenderer renderer;
  zol::PlotPictureRenderers().Set(&renderer);
  static zol::WindowPlotPictureWriter pictures;
  zol::PlotPictureWriters().Set(&pictures);
  if (zol::IsAutomationCommandLine(args)) return zol::RunAutomationCommandLine(argc, argv, args);
  if (zol::RunsHeadless(args)) {
    // "/PRINT" draws into a PDF file without a window; a macro's PRINT goes
    // to the system's printer when one is installed.
    static zol::QtPrintTargets printTargets;
    zol::PrintTargets().Set(&printTargets);
    static zol::QtPrinterOrientation printer;
    zol::SetPrinterOrientation(&printer);
    return zol::RunCommandLine(args);
  }
  return zol::RunWindowedProgram(argc, argv, args);
}
