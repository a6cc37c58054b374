#include "app/qt/printer_setup.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "core/printer_orientation.h"
#include "platform/qt/qt_text.h"

namespace zol {

bool RunPrinterSetup(QWidget* parent) {
  static QPrinter printer;
  // The dialog shows the printer as the program prints with it now.
  PrinterOrientation& seam = CurrentPrinter();
  if (!seam.PrinterName().empty()) printer.setPrinterName(ToQString(seam.PrinterName()));
  printer.setPageOrientation(seam.Landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setCopyCount(seam.Copies());
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  if (dialog.exec() != QDialog::Accepted) return false;
  // Qt's PDF output is no printer here.
  if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
    return false;
  seam.SetLandscape(printer.pageLayout().orientation() == QPageLayout::Landscape);
  seam.Choose(FromQString(printer.printerName()), printer.copyCount());
  return true;
}

}  // namespace zol
