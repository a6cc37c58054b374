/*
 * Copies a print button's caption and action into the entries, and stores the action only after
 * TakeEntries accepts them.
 */
#include "windows/diagram/print_button_dialog.h"

namespace zol {

void TPrintButtonDlg::FormActivate() {
  Edit1 = theCaption;
  ActionGroup = theAction;
  ShowEntries();
  EndActivation();
}

bool TPrintButtonDlg::OKBtnClick() {
  if (!TakeEntries(false, nullptr)) return false;
  theAction = ActionGroup;
  return true;
}

void TPrintButtonDlg::DeleteBtnClick() {
  theCaption = "Print";
  theAction = 0;
}

}  // namespace zol
