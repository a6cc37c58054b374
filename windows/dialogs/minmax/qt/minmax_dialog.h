// TMinMaxDlg on screen: "Find Minimum or Maximum" with its lists, method
// buttons, controls and log file; in table mode also the table's rows.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <array>

#include "core/qt/window_bases.h"
#include "windows/dialogs/minmax/minmax_dialog.h"

namespace zol {

class TMinMaxDlg : public TDlgForm {
 public:
  TMinMaxDlg(MinMaxForm& form, QWidget* parent = nullptr);

  QRadioButton* MinimizeB;
  QRadioButton* MaximizeB;
  QLabel* Select;
  QLabel* Label2;
  QListWidget* ListBox1;
  QListWidget* ListBox2;
  QCheckBox* ShowArrays1CB;
  QCheckBox* ShowArrays2CB;
  QGroupBox* Method;
  std::array<QRadioButton*, 4> Algorithm{};
  QPushButton* BoundsB;
  QGroupBox* TableGroupBox;
  QLabel* TableIDBox;
  QSpinBox* SpinFirst;
  QSpinBox* SpinLast;
  QCheckBox* Update;
  QLabel* MaxItLabel;
  QLineEdit* MaxItV;
  QLabel* RelConvLabel;
  QLineEdit* TolV;
  QCheckBox* StoponErrorCB;
  QSlider* IndividualsTB;
  QSlider* GenerationsTB;
  QSlider* MaxMutationRateTB;
  QPushButton* IndPanel;
  QPushButton* GenPanel;
  QPushButton* MutPanel;
  QLineEdit* IndEdit;
  QLineEdit* GenEdit;
  QLineEdit* MutEdit;
  QCheckBox* LogFileCB;
  QLineEdit* LogFileNameEdit;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  void OKBtnClick();

 private:
  void Reload();
  void ReadControls();
  MinMaxForm& form_;
};

// The dialog, modally: true when it ended with OK.
bool ShowMinMaxDialog(bool tableMode, QWidget* parent);

}  // namespace zol
