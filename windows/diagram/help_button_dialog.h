// "Help Button Information": the caption, face, help file, place, size and
// name of a help button.
#pragma once

#include <string>

#include "windows/diagram/button_dialog_fields.h"

namespace zol {

class THelpButtonInfoDlg : public ButtonDialogFields {
 public:
  static constexpr int DeleteResult = 3;

  // The help file.
  std::string theFileName;
  // Its box.
  std::string Edit2;

  void FormActivate();
  // OK is enabled only while the help file's box holds something.
  bool OKEnabled() const { return !Edit2.empty(); }
  // The file chosen by Browse; its folder is remembered.
  void BrowseChosen(const std::string& fileName);
  bool OKBtnClick() override;
};

}  // namespace zol
