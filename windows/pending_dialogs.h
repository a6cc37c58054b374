// The dialogs the menus open that live in windows still being written.  Each
// registers its opener here when it lands; until then its menu items stay
// disabled and opening it does nothing.
#pragma once

namespace zol {

enum class PendingDialog {
  LinearRegression,
  ModifyPlot,
  DeletePlotWindow,
  XYZPlot,
  FunctionInfo,
  Constants,
  DiagramText,
  VariableInfo,
  // The Formatted Equations window comes with its own command.
  FormattedEquations,
};

// What a command asks of its dialog.
struct DialogRequest {
  bool is3D = false;       // Modify Plot: the plot holds 3-D points
  bool isUpdate = false;   // X-Y-Z Plot: changes the current plot
  bool isOverlay = false;  // X-Y-Z Plot: adds to the current plot
  // Variable Info: asked for by the Equations window's pop-up menu, whose
  // caret and selection choose the block and row shown.
  bool fromEquations = false;
};

class DialogOpener {
 public:
  virtual ~DialogOpener() = default;
  virtual void Open(const DialogRequest& /*request*/) {}
};

// Registers opener for the dialog (not owned; nullptr: none again).
void RegisterDialogOpener(PendingDialog dialog, DialogOpener* opener);
bool DialogOpenerRegistered(PendingDialog dialog);
// Opens the dialog through its opener; nothing without one.
void OpenPendingDialog(PendingDialog dialog, const DialogRequest& request = {});

}  // namespace zol
