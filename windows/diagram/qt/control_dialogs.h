// The check-box and radio-group dialogs on screen, thin views over
// TCheckBoxDlg and TRadioDlg, and the runner that the Diagram window
// registers so that its model can show them.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "windows/diagram/check_box_dialog.h"
#include "windows/diagram/diagram_controls.h"
#include "windows/diagram/radio_group_dialog.h"

namespace zol {

class RadioButtonsBox;

// "Check Box Characteristics".
class TCheckBoxDlgForm : public TDlgForm {
 public:
  explicit TCheckBoxDlgForm(TCheckBoxDlg& dialog, QWidget* parent = nullptr);

  QLineEdit* myCaption;
  QLineEdit* LeftE;
  QLineEdit* TopE;
  QLabel* LeftLabel;
  QLabel* TopLabel;
  QSpinBox* SpinSize;
  QPushButton* TextColorBox;
  QCheckBox* BoldB;
  QCheckBox* ItalicB;
  QLineEdit* NameEdit;
  QCheckBox* HideB;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QCheckBox* ExecuteB;
  QPushButton* OKBtn;
  QPushButton* DeleteBtn;
  QPushButton* CancelBtn;

 private:
  void OKBtnClick();
  void FollowName();
  TCheckBoxDlg& dialog_;
};

// "Radio Button Characteristics".
class TRadioDlgForm : public TDlgForm {
 public:
  explicit TRadioDlgForm(TRadioDlg& dialog, QWidget* parent = nullptr);

  QLineEdit* GroupCaption;
  QSpinBox* SpinButtons;
  QSpinBox* SpinColumns;
  QPushButton* BackColorBox;
  QLineEdit* LeftE;
  QLineEdit* TopE;
  QLineEdit* WidthE;
  QLineEdit* HeightE;
  QLabel* LeftLabel;
  QLabel* TopLabel;
  QLabel* ColorLabel;
  QSpinBox* SpinSize;
  QPushButton* TextColorBox;
  QCheckBox* BoldB;
  QCheckBox* ItalicB;
  QLineEdit* NameEdit;
  QCheckBox* HideB;
  QCheckBox* ExecuteB;
  RadioButtonsBox* RadioGroup1;
  QGroupBox* GroupBox1;
  QLineEdit* ButtonCaption;
  QPlainTextEdit* Memo1;
  QPushButton* OKBtn;
  QPushButton* DeleteBtn;
  QPushButton* CancelBtn;

 private:
  // The widgets show the model's entries and preview.
  void FollowModel();
  void OKBtnClick();
  TRadioDlg& dialog_;
  bool following_ = false;
};

// Shows the dialogs modally over the given window.
class QtControlDialogs : public DiagramControlDialogs {
 public:
  explicit QtControlDialogs(QWidget* parent) : parent_(parent) {}
  int ShowCheckBoxDialog(TCheckBoxDlg& dialog) override;
  int ShowRadioDialog(TRadioDlg& dialog) override;

 private:
  QWidget* parent_;
};

}  // namespace zol
