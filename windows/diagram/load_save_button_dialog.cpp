/*
 * Copies the button's caption and inputs file into the boxes and leaves OK to TakeEntries, without
 * copying FileName back.
 */
#include "windows/diagram/load_save_button_dialog.h"

namespace zol {

std::string TLoadSaveButtonInfoDlg::Caption() const {
  return ButtonType == SaveType ? "Save Button Information" : "Load Button Information";
}

void TLoadSaveButtonInfoDlg::FormActivate() {
  Edit1 = theCaption;
  FileName = LinkButtonFileName;
  ShowEntries();
  EndActivation();
}

bool TLoadSaveButtonInfoDlg::OKBtnClick() { return TakeEntries(true, &FileNameVarNo); }

}  // namespace zol
