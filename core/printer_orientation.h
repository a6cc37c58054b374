// The printer as the model document sees it: whether one is installed and
// whether it prints in landscape.  The windowed program answers through the
// platform's printer list; headless there is no printer; tests put a fake in.
#pragma once

#include <string>
#include <vector>

namespace zol {

class PrinterOrientation {
 public:
  virtual ~PrinterOrientation() = default;
  virtual bool PrinterInstalled() const = 0;
  virtual bool Landscape() const = 0;
  // Ignored when no printer is installed.
  virtual void SetLandscape(bool landscape) = 0;
  // The printer chosen in Print Setup and the copies it prints ("" and 1
  // until one is chosen); the print services read them.
  virtual std::string PrinterName() const { return chosenName_; }
  virtual int Copies() const { return copies_; }
  virtual void Choose(const std::string& name, int copies) {
    chosenName_ = name;
    copies_ = copies < 1 ? 1 : copies;
  }
  // The printers of the system, and the one it prints on by default ("" when
  // there is none).
  virtual std::vector<std::string> InstalledPrinters() const { return {}; }
  virtual std::string DefaultPrinterName() const { return {}; }

 private:
  std::string chosenName_;
  int copies_ = 1;
};

// The printer in force; the headless one (no printer) until one is set.
PrinterOrientation& CurrentPrinter();
// nullptr goes back to the headless one.  The caller keeps ownership.
void SetPrinterOrientation(PrinterOrientation* printer);

}  // namespace zol
