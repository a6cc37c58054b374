// The printer as the model document sees it: whether one is installed and
// whether it prints in landscape.  The windowed program answers through the
// platform's printer list; headless there is no printer; tests put a fake in.
#pragma once

namespace zol {

class PrinterOrientation {
 public:
  virtual ~PrinterOrientation() = default;
  virtual bool PrinterInstalled() const = 0;
  virtual bool Landscape() const = 0;
  // Ignored when no printer is installed.
  virtual void SetLandscape(bool landscape) = 0;
};

// The printer in force; the headless one (no printer) until one is set.
PrinterOrientation& CurrentPrinter();
// nullptr goes back to the headless one.  The caller keeps ownership.
void SetPrinterOrientation(PrinterOrientation* printer);

}  // namespace zol
