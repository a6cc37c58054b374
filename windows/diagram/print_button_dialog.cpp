#include "windows/diagram/print_button_dialog.h"

namespace zol {

void TPrintButtonDlg::FormActivate() {
  Edit1 = theCaption;
  ActionGroup = theAction;
  ShowEntries();
  EndActivation();
}

bool TPrintButtonDlg::OKBtnClick() {
  TakeCaption();
  TakePictureFile();
  if (!TakeBounds()) return false;
  theAction = ActionGroup;
  isHidden = HideB;
  return TakeName(false, nullptr);
}

void TPrintButtonDlg::DeleteBtnClick() {
  theCaption = "Print";
  theAction = 0;
}

}  // namespace zol
