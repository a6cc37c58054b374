#include "core/qt/qt_printer_orientation.h"

#include <QPrinterInfo>

#include "platform/qt/qt_text.h"

namespace zol {

bool QtPrinterOrientation::PrinterInstalled() const {
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void QtPrinterOrientation::SetLandscape(bool landscape) {
  if (PrinterInstalled()) landscape_ = landscape;
}

std::vector<std::string> QtPrinterOrientation::InstalledPrinters() const {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    names.push_back(FromQString(name));
  return names;
}

std::string QtPrinterOrientation::DefaultPrinterName() const {
  return FromQString(QPrinterInfo::defaultPrinterName());
}

}  // namespace zol
