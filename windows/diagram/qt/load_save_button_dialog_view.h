// "Load Button Information" and "Save Button Information" on screen, a thin
// view over TLoadSaveButtonInfoDlg.
#pragma once

#include "windows/diagram/load_save_button_dialog.h"
#include "windows/diagram/qt/button_dialog_form.h"

namespace zol {

class TLoadSaveButtonInfoDlgForm : public ButtonDialogForm {
 public:
  explicit TLoadSaveButtonInfoDlgForm(TLoadSaveButtonInfoDlg& dialog, QWidget* parent = nullptr);

  QLabel* FileNameLabel;
  QLineEdit* FileName;

 protected:
  void FollowModel() override;

 private:
  void FollowUnderline();
  TLoadSaveButtonInfoDlg& dialog_;
};

}  // namespace zol
