// The yes/no question with a check box: the question in bold, Yes and No,
// and the check box under them.  exec() answers YesNoChkYes, YesNoChkNo or
// 0 when the window is closed otherwise.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "windows/dialogs/yes_no_check/yes_no_check.h"

namespace zol {

class TYesNoChkDlg : public QDialog {
 public:
  explicit TYesNoChkDlg(const YesNoChkQuestion& question, QWidget* parent = nullptr);
  QLabel* Label1;
  QPushButton* YesBtn;
  QPushButton* NoBtn;
  QCheckBox* theCB;
  // The check box's state when the dialog closed.
  bool Chked() const { return theCB->isChecked(); }
};

// Asks the question modally; the check box's state goes back into it.
int AskYesNoChk(YesNoChkQuestion& question, QWidget* parent);

}  // namespace zol
