// The Unit Conversion Information dialog on screen (TConvertInfoDlg): the
// groups on the left, the group's units on the right, the factors below.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/qt/window_bases.h"
#include "windows/dialogs/units/unit_conversion_dialog.h"

namespace zol {

class TConvertInfoDlg : public TDlgForm {
 public:
  explicit TConvertInfoDlg(QWidget* parent = nullptr);

  ConvertInfoForm Form;
  QListWidget* DimensionBox;
  QListWidget* UnitsBox;
  QLabel* DLabel;
  QLabel* ConvValue;
  QLabel* ConInvValue;
  QPushButton* OKBtn;
  QPushButton* CopyBtn;

  // The opening; false when the dialog closes at once.
  bool FormActivate();

 private:
  void ShowUnits();
  void ShowFactors();
};

// The main window's "Unit Conversion Info".
void OpenUnitConversionInfo(QWidget* parent);

}  // namespace zol
