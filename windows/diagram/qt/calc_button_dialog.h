// The Calculate tool's dialogs on screen: "Select Type" (TCalcStartBtnDlg)
// and "Calculate Button Characteristics", a thin view over TCalcButtonDlg,
// with the runner that the Diagram window registers for its model.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <array>

#include "windows/diagram/calc_button.h"
#include "windows/diagram/calc_button_dialog.h"
#include "windows/diagram/qt/button_dialog_form.h"

namespace zol {

// "Select Type": a Calculate button or the animation bar.
class TCalcStartBtnDlg : public QDialog {
 public:
  explicit TCalcStartBtnDlg(QWidget* parent = nullptr);
  QPushButton* CalcButtonB;
  QPushButton* AnimationBarB;
  QPushButton* CancelBtn;
};

class TCalcButtonDlgForm : public ButtonDialogForm {
 public:
  explicit TCalcButtonDlgForm(TCalcButtonDlg& dialog, QWidget* parent = nullptr);

  QGroupBox* ActionGroup;
  // RadioButton1, RadioButton2, MinMaxB, MinMaxTableB, UncertB,
  // UncertTableB, by action.
  std::array<QRadioButton*, CalcActionCount> Actions{};
  QComboBox* TableIDBox;
  QCheckBox* SkipConfirmsCB;

 protected:
  void FollowModel() override;
  void TakeEntries() override;

 private:
  TCalcButtonDlg& dialog_;
};

class QtCalcButtonDialogs : public CalcButtonDialogs {
 public:
  explicit QtCalcButtonDialogs(QWidget* parent) : parent_(parent) {}
  CalcStartChoice AskCalcStartType() override;
  int ShowCalcButtonDialog(TCalcButtonDlg& dialog) override;

 private:
  QWidget* parent_;
};

}  // namespace zol
