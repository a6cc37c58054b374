// "Print Button Characteristics": the caption, face, place, size and name
// of a print button, and whether it prints at once or shows the Print
// dialog.
#pragma once

#include <cstdint>

#include "windows/diagram/button_dialog_fields.h"

namespace zol {

class TPrintButtonDlg : public ButtonDialogFields {
 public:
  static constexpr int DeleteResult = 3;

  // 0 prints the window at once, 1 shows the Print dialog.
  std::int32_t theAction = 0;
  std::int32_t ActionGroup = 0;

  void FormActivate();
  bool OKBtnClick() override;
  // Delete gives the defaults back before the dialog closes.
  void DeleteBtnClick() override;
};

}  // namespace zol
