// The Error bars dialog on screen: the upper group and, unless the upper
// and lower values are identical, the lower group, each with its three
// sources and its table boxes; every click goes to the model's handler.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/qt/window_bases.h"
#include "windows/plot/error_bar_dialog.h"
#include "windows/plot/qt/model_step.h"

namespace zol {

class TErrorBarDlg : public TDlgForm {
 public:
  // The model is activated here.
  explicit TErrorBarDlg(ErrorBarForm& form, QWidget* parent = nullptr);

  // One group's widgets (UpperGB: PAbsoluteRB ... ListBox1; LowerGB:
  // MAbsoluteRB ... ListBox2).
  struct SideView {
    QGroupBox* Group;
    QRadioButton *AbsoluteRB, *RelativeRB, *TableRB;
    QLineEdit *AbsEdit, *RelEdit;
    QGroupBox* TableBox;
    QComboBox *WhichTableBox, *TableIDBox;
    QListWidget* Columns;
  };
  SideView Upper, Lower;
  QCheckBox* IdenticalCB;
  QPushButton *OKBtn, *CancelBtn;
  // Cancel's left edge is the dialog's width minus its own width minus this.
  static constexpr int CancelRightGap = 30;

  void OKBtnClick();

 private:
  SideView MakeSide(ErrorBarForm::Side& side, const QString& caption);
  void ShowSide(SideView& view, const ErrorBarForm::Side& side);
  void ReadSide(const SideView& view, ErrorBarForm::Side& side);
  void Reload();
  void ReadControls();
  ModelStep Act{[this] { ReadControls(); }, [this] { Reload(); }};

  ErrorBarForm& form_;
};

// The dialog over form, modally: true when it ended with OK.
bool ShowErrorBarDialog(ErrorBarForm& form, QWidget* parent);

}  // namespace zol
