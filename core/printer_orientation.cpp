/*
 * Holds the printer in force as a borrowed pointer that is never null: NoPrinter answers until one
 * is set, and again after nullptr or a reset.
 */
#include "core/printer_orientation.h"

#include "core/global_reset.h"

namespace zol {

namespace {

class NoPrinter : public PrinterOrientation {
 public:
  bool PrinterInstalled() const override { return false; }
  bool Landscape() const override { return false; }
  void SetLandscape(bool) override {}
};

NoPrinter headlessPrinter;
PrinterOrientation* currentPrinter = &headlessPrinter;

// Redirects the pointer without deleting the caller's printer.
void ResetPrinter() { currentPrinter = &headlessPrinter; }
ZOL_RESET_HOOK(ResetPrinter)

}  // namespace

PrinterOrientation& CurrentPrinter() { return *currentPrinter; }

void SetPrinterOrientation(PrinterOrientation* printer) {
  currentPrinter = printer ? printer : &headlessPrinter;
}

}  // namespace zol
