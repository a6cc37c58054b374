// "Load Button Information" and "Save Button Information": the caption,
// face, place, size and name of a button that loads or saves the diagram's
// inputs.  The name also binds the variable that receives the file's name.
#pragma once

#include <cstdint>
#include <string>

#include "windows/diagram/button_dialog_fields.h"

namespace zol {

class TLoadSaveButtonInfoDlg : public ButtonDialogFields {
 public:
  static constexpr int DeleteResult = 3;
  static constexpr std::int32_t LoadType = 1;
  static constexpr std::int32_t SaveType = 2;

  std::int32_t ButtonType = LoadType;
  // The inputs file, shown only.
  std::string LinkButtonFileName;
  SmallInt FileNameVarNo = 0;
  // Its box, which cannot be edited.
  std::string FileName;

  std::string Caption() const;
  void FormActivate();
  bool OKBtnClick() override;
};

}  // namespace zol
