// "Print Button Characteristics" on screen, a thin view over TPrintButtonDlg.
#pragma once

#include <QButtonGroup>

#include "windows/diagram/print_button_dialog.h"
#include "windows/diagram/qt/button_dialog_form.h"

namespace zol {

class TPrintButtonDlgForm : public ButtonDialogForm {
 public:
  explicit TPrintButtonDlgForm(TPrintButtonDlg& dialog, QWidget* parent = nullptr);

  QButtonGroup* ActionGroup;

 protected:
  void FollowModel() override;
  void TakeEntries() override;

 private:
  TPrintButtonDlg& dialog_;
};

}  // namespace zol
