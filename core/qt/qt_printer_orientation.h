// The printer seam of the windowed program: a printer is installed when the
// platform lists one; the orientation is the one the program prints with.
#pragma once

#include "core/printer_orientation.h"

namespace zol {

class QtPrinterOrientation : public PrinterOrientation {
 public:
  bool PrinterInstalled() const override;
  bool Landscape() const override { return landscape_; }
  void SetLandscape(bool landscape) override;
  std::vector<std::string> InstalledPrinters() const override;
  std::string DefaultPrinterName() const override;

 private:
  bool landscape_ = false;
};

}  // namespace zol
