// "Help Button Information" on screen, a thin view over THelpButtonInfoDlg.
#pragma once

#include "windows/diagram/help_button_dialog.h"
#include "windows/diagram/qt/button_dialog_form.h"

namespace zol {

class THelpButtonInfoDlgForm : public ButtonDialogForm {
 public:
  explicit THelpButtonInfoDlgForm(THelpButtonInfoDlg& dialog, QWidget* parent = nullptr);

  QLineEdit* Edit2;
  QPushButton* Browse;

 protected:
  void FollowModel() override;
  void TakeEntries() override;

 private:
  void BrowseClick();
  THelpButtonInfoDlg& dialog_;
};

}  // namespace zol
