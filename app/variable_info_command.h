// The Variable Info command (F9, and the Equations window's pop-up for a
// name that is no Solution variable): compiles the equations when they
// changed, keeping the values shown, and opens the Variable Information
// dialog when there is something to show; afterwards the Debug window is
// closed and the Equations editor's undo history emptied.
#pragma once

#include "windows/dialogs/var_info/var_info_model.h"

namespace zol {

// What the command asks of the windows above it.
class VariableInfoShell {
 public:
  virtual ~VariableInfoShell() = default;
  // Shows the dialog modally on a model made for opening.
  virtual void ShowVarInfoDialog(const VarInfoOpening& opening) = 0;
};

// fromEquations: the command came from the Equations window, whose caret and
// selection choose the block and row shown.  During a calculation only
// ErrorState 58 is set.
void RunVariableInfoCommand(bool fromEquations, VariableInfoShell& shell);

}  // namespace zol
