#include "app/qt/printer_setup.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "core/printer_orientation.h"
#include "platform/qt/qt_text.h"

namespace zol {

bool RunPrinterSetup(QWidget* parent) {
  static QPrinter printer;
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  if (dialog.exec() != QDialog::Accepted) return false;
  // Qt's PDF output is no printer here.
  if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
    return false;
  PrinterOrientation& seam = CurrentPrinter();
  seam.SetLandscape(printer.pageLayout().orientation() == QPageLayout::Landscape);
  seam.Choose(FromQString(printer.printerName()), printer.copyCount());
  return true;
}

}  // namespace zol
