// How the help, link, print and load or save button dialogs are shown: the
// windowed program registers its views; without them (no display) every
// dialog is cancelled.  Each answers the dialog's modal result.
#pragma once

#include "core/handler_slot.h"
#include "windows/diagram/button_dialog_fields.h"

namespace zol {

class THelpButtonInfoDlg;
class TDiagLinkButtonDlg;
class TPrintButtonDlg;
class TLoadSaveButtonInfoDlg;

class ButtonDialogRunner {
 public:
  virtual ~ButtonDialogRunner() = default;
  virtual int ShowHelpDialog(THelpButtonInfoDlg& /*dialog*/) { return ButtonDialogCancel; }
  virtual int ShowLinkDialog(TDiagLinkButtonDlg& /*dialog*/) { return ButtonDialogCancel; }
  virtual int ShowPrintDialog(TPrintButtonDlg& /*dialog*/) { return ButtonDialogCancel; }
  virtual int ShowLoadSaveDialog(TLoadSaveButtonInfoDlg& /*dialog*/) { return ButtonDialogCancel; }
};

HandlerSlot<ButtonDialogRunner>& ButtonDialogRunners();

}  // namespace zol
