// Print Setup: Qt's print dialog used for the set-up alone.
#pragma once

class QWidget;

namespace zol {

// Runs the dialog on the print services' printer.  OK on a real printer
// stores its name, orientation and copies in the printer seam and answers
// true; Cancel, or Qt's PDF output, answers false.
bool RunPrinterSetup(QWidget* parent);

}  // namespace zol
