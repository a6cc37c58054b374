// The windowed program, the module that zol opens when a window, the
// automation socket or the printers are asked for.  Given a command line that
// runs without a display (/PRINT, a macro that prints), it runs it headless
// with the printers and the plot pictures at hand.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/qt/automation_command_line.h"
#include "app/qt/windowed_start.h"
#include "app/windowed_program.h"
#include "core/qt/print_targets.h"
#include "core/qt/qt_printer_orientation.h"
#include "plot/qt/plot_picture_export.h"
#include "plot/qt/rich_text_metafiles.h"
#include "windows/diagram/qt/diagram_picture_export.h"
#include "windows/formatted/qt/formatted_picture_export.h"
#include "windows/plot/plot_picture_writing.h"

extern "C" int ZolWindowedMain(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Macros, reports and the command line write plot pictures through it.
  static zol::QtPlotPictureRenderer renderer;
  zol::PlotPictureRenderers().Set(&renderer);
  static zol::WindowPlotPictureWriter pictures;
  zol::PlotPictureWriters().Set(&pictures);
  static zol::QtFormattedPictureWriter formattedPictures;
  zol::FormattedPictureWriters().Set(&formattedPictures);
  static zol::QtDiagramPictureWriter diagramPictures;
  zol::DiagramPictureWriters().Set(&diagramPictures);
  zol::InstallRichTextMetafilePlayer();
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
