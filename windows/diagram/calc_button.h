// Calculate buttons in design mode: the tool "Add Calculate Button", which
// in the main window first asks "Select Type" (a Calculate button or the
// animation bar), and "Calculate Button Characteristics" on a right click.
#pragma once

#include "core/handler_slot.h"
#include "diagram/diagram_records.h"

namespace zol {

class DiagramModel;
class TCalcButtonDlg;
struct DiagramWindowState;

// The answers of "Select Type" (TCalcStartBtnDlg), as its modal results.
enum class CalcStartChoice { CalculationButton = 1, Cancel = 2, AnimationControlBar = 6 };

// Shows the Calculate tool's dialogs modally.  The windowed program
// registers them; without them "Select Type" and the characteristics are
// cancelled.
class CalcButtonDialogs {
 public:
  virtual ~CalcButtonDialogs() = default;
  virtual CalcStartChoice AskCalcStartType() { return CalcStartChoice::Cancel; }
  // Answers the modal result (TCalcButtonDlg's OK, Cancel or Delete).
  virtual int ShowCalcButtonDialog(TCalcButtonDlg& dialog);
};

HandlerSlot<CalcButtonDialogs>& CalcButtonDialogRunners();

// The tool.  A new button is captioned "Calculate" with its standard icon,
// solves, and lands 10 pixels right of and below the window's last
// Calculate button (from 25, 25), with its bottom kept in the client area.
// Answers the button made, or nullptr.
DiagramButtonRec* MakeCalcButtonClick(DiagramModel& model, DiagramWindowState& window);

// The right click in design mode (not in a distributable program): OK
// takes the dialog's settings, Delete removes the button.
void EditCalcButton(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button);

}  // namespace zol
