// The Print dialog without its widgets: which window boxes are enabled,
// checked or grey when it opens, what a click on a box does, and the print
// job that prints the chosen windows one after another (or previews them),
// with the PRINT line it records.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "windows/dialogs/print/print_selection.h"

namespace zol {

// The window boxes in the order the windows print.
enum PrintBox : int {
  PrintDiagramBox,
  PrintEquationsBox,
  PrintFormattedBox,
  PrintSolutionBox,
  PrintArraysBox,
  PrintResidualsBox,
  PrintParametricBox,
  PrintLookupBox,
  PrintPlotsBox,
  PrintReportBox,
  PrintIntegralBox,
  PrintBoxCount,
};

struct PrintBoxFacts {
  int WindowNo = 0;  // the box's window (its tag)
  std::string Caption;
  bool GreyAllowed = false;
  bool Enabled = true;
  PrintBoxState State = BoxUnchecked;
  bool Printed() const { return Enabled && State != BoxUnchecked; }
};

// Shows the selection dialog modally; the user's button has called one of
// its Ok, All, None or Cancel.
using PrintSelectionDialog = std::function<void(PrintSelection&)>;

class PrintDialogModel {
 public:
  PrintDialogModel();

  std::array<PrintBoxFacts, PrintBoxCount> Boxes;
  // The page range ("All", or "Pages" with the range typed), the copies,
  // colour and page breaks as the dialog's controls hold them.
  bool AllPagesChosen = true;
  std::string PageRangeEdit = "1-99";
  int CopyCount = 1;
  bool PrintColor = true;
  bool PageBreaksChecked = false;
  // Refill the boxes on the next activation.
  bool doReset = true;
  // The last job was aborted.
  bool Aborted = false;
  // The PRINT line of the last job.
  std::string MacroLine;

  // The dialog becomes active: the range, and the boxes when doReset.
  void Activate();
  // A click on a box that was enabled; choose runs the selection dialog
  // when the box's window holds several items.
  void Click(PrintBox box, const PrintSelectionDialog& choose);
  // Print (preview false) or Preview; true when the dialog closes.
  bool Run(bool preview);
  void Cancel() { doReset = true; }

 private:
  void Fill();
  bool PrintJob(bool preview);
  void PrintWindows(std::string& line);
  void PrintBoxWindow(PrintBox box, bool wholePage, std::string& line);
  void PrintTables(int kind, const char* word, std::string& line);
  void PrintDiagram(bool wholePage, std::string& line);
  bool PollAborted();
};

}  // namespace zol
