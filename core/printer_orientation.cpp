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

void ResetPrinter() {
  currentPrinter = &headlessPrinter;
  headlessPrinter.Choose("", 1);
}
ZOL_RESET_HOOK(ResetPrinter)

}  // namespace

PrinterOrientation& CurrentPrinter() { return *currentPrinter; }

void SetPrinterOrientation(PrinterOrientation* printer) {
  currentPrinter = printer ? printer : &headlessPrinter;
}

std::string PrinterChoiceText() {
  const PrinterOrientation& printer = CurrentPrinter();
  if (const std::string pdf = printer.PdfFile(); !pdf.empty())
    return std::string(PdfPrinterCaption) + ": " + pdf;
  const std::string chosen = printer.PrinterName();
  return chosen.empty() ? printer.DefaultPrinterName() : chosen;
}

}  // namespace zol
