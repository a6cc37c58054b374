// TPassWordDlg: asks for the password that protects the equations, twice
// when a new one is chosen.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

namespace zol {

class TPassWordDlg : public QDialog {
 public:
  explicit TPassWordDlg(QWidget* parent = nullptr);

  QLineEdit* PasswordEdit;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QLabel* Label1;
  std::string FirstPassWord;
  bool ConfirmIt = false;
  bool FirstTime = true;

  // The entry, cut to 30 characters.
  std::string Entry() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OKBtnClick();
  void StartOver();
};

}  // namespace zol
