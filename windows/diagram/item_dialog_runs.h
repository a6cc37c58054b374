// How the Diagram's text item and hot-area dialogs are shown: the windowed
// program registers its views here; without them (no display) the dialogs
// are not opened.
#pragma once

#include <optional>
#include <string>

#include "core/handler_slot.h"

namespace zol {

class TDiagTextDlg;
class TGetDiagramStrings;
class TModifyHotAreaDlg;

class DiagramItemDialogs {
 public:
  virtual ~DiagramItemDialogs() = default;
  virtual bool Available() { return false; }
  // Shows the dialog modally until OK, Delete or Cancel closes it.
  virtual void RunTextItemDialog(TDiagTextDlg& /*dialog*/) {}
  virtual void RunHotAreaDialog(TModifyHotAreaDlg& /*dialog*/) {}
  // "New String Variable": the name typed, nothing when cancelled.
  virtual std::optional<std::string> AskNewStringVariable() { return std::nullopt; }
  // The allowable-strings dialog; true when closed with OK.
  virtual bool ShowStringsDialog(TGetDiagramStrings& /*dialog*/) { return false; }
};

HandlerSlot<DiagramItemDialogs>& DiagramItemDialogRunners();

// "Add Diagram Text" of the main window opens the text item dialog for a
// new item in the Diagram window in front.
void RegisterAddDiagramTextOpener();

}  // namespace zol
