#include "core/qt/qt_printer_orientation.h"

#include <QPrinterInfo>

namespace zol {

bool QtPrinterOrientation::PrinterInstalled() const {
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void QtPrinterOrientation::SetLandscape(bool landscape) {
  if (PrinterInstalled()) landscape_ = landscape;
}

}  // namespace zol
