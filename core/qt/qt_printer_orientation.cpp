#include "core/qt/qt_printer_orientation.h"

#include <QPrinterInfo>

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
  if (PrinterInstalled()) landscape_ = landscape;
}

std::vector<std::string> QtPrinterOrientation::InstalledPrinters() const {
  EnsureDrawingApplication();
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    names.push_back(FromQString(name));
  return names;
}

std::string QtPrinterOrientation::DefaultPrinterName() const {
  EnsureDrawingApplication();
  return FromQString(QPrinterInfo::defaultPrinterName());
}

}  // namespace zol
