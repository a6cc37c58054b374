#include "core/qt/qt_printer_orientation.h"

#include <QPrinterInfo>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/qt/print_targets.h"
#include "platform/qt/qt_text.h"

namespace zol {

// Without a display the printers are asked for through the offscreen
// application that the drawing needs anyway.
bool QtPrinterOrientation::PrinterInstalled() const {
  EnsureDrawingApplication();
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void QtPrinterOrientation::SetLandscape(bool landscape) {
  if (PrinterInstalled() || !PdfFile().empty()) landscape_ = landscape;
}

std::vector<std::string> QtPrinterOrientation::InstalledPrinters() const {
  EnsureDrawingApplication();
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    names.push_back(FromQString(name));
  return names;
}

std::string QtPrinterOrientation::PdfFile() const {
  const std::string chosen = PrinterOrientation::PdfFile();
  if (!chosen.empty() || PrinterInstalled()) return chosen;
  if (DocumentFileName.empty())
    return (CurrentFolder.empty() ? std::string() : CurrentFolder + "/") + "Untitled.pdf";
  const std::string file = FilePart(DocumentFileName);
  const std::size_t dot = file.rfind('.');
  const std::string folder = FolderPart(DocumentFileName);
  return (folder.empty() ? std::string() : folder + "/") +
         (dot == std::string::npos ? file : file.substr(0, dot)) + ".pdf";
}

std::string QtPrinterOrientation::DefaultPrinterName() const {
  EnsureDrawingApplication();
  return FromQString(QPrinterInfo::defaultPrinterName());
}

}  // namespace zol
