// The "Modify Automatic Plot Data" dialog on screen: the X and Y column
// lists, the table boxes, the rows and "All rows in table"; every click
// goes to the model's handler.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "windows/plot/automatic_plot_data_dialog.h"
#include "windows/plot/qt/model_step.h"

namespace zol {

class THotWirePropDlg : public TDlgForm {
 public:
  // The model is activated here.
  explicit THotWirePropDlg(HotWirePropForm& form, QWidget* parent = nullptr);

  QGroupBox *GroupBox1, *GroupBox2, *TableBox;
  QListWidget *ListBoxX, *ListBoxY;
  QComboBox *WhichTableBox, *TableIDBox;
  QCheckBox* AllRowsCB;
  QSpinBox *SpinFirst, *SpinLast;
  QPushButton *OKBtn, *CancelBtn;

  void OKBtnClick();

 private:
  void Reload();
  void ReadControls();
  ModelStep Act{[this] { ReadControls(); }, [this] { Reload(); }};

  HotWirePropForm& form_;
};

// The dialog over form, modally: true when it ended with OK.
bool ShowAutomaticPlotDataDialog(HotWirePropForm& form, QWidget* parent);

}  // namespace zol
