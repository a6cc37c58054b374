/*
 * Fills the boxes from the button's data on opening; OK writes the file name back, cut to
 * MaxShortString characters, only once TakeEntries has accepted the shared entries.
 */
#include "windows/diagram/help_button_dialog.h"

#include "core/file_names.h"
#include "core/folders.h"

namespace zol {

void THelpButtonInfoDlg::FormActivate() {
  Edit1 = theCaption;
  Edit2 = theFileName;
  ShowEntries();
  EndActivation();
}

void THelpButtonInfoDlg::BrowseChosen(const std::string& fileName) {
  Edit2 = fileName;
  RememberFolder(FolderPart(fileName));
}

bool THelpButtonInfoDlg::OKBtnClick() {
  if (!TakeEntries(true, nullptr)) return false;
  theFileName = Edit2.substr(0, MaxShortString);
  return true;
}

}  // namespace zol
