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
  // The PDF file as the printer: Qt's "Print to File (PDF)" with its file.
  if (const std::string pdf = seam.PdfFile(); !pdf.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ToQString(pdf));
  }
  printer.setPageOrientation(seam.Landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setCopyCount(seam.Copies());
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  if (dialog.exec() != QDialog::Accepted) return false;
  seam.SetLandscape(printer.pageLayout().orientation() == QPageLayout::Landscape);
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    seam.Choose(seam.PrinterName(), printer.copyCount());
    seam.ChoosePdfFile(FromQString(printer.outputFileName()));
    return true;
  }
  if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
    return false;
  seam.Choose(FromQString(printer.printerName()), printer.copyCount());
  return true;
}

}  // namespace zol
