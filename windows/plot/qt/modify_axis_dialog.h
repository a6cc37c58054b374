// The Modify Axis dialog on screen: its widgets show the model's controls and
// every click or keystroke goes to the model's handler of that control.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <array>

#include "core/qt/window_bases.h"
#include "windows/plot/modify_axis_dialog.h"
#include "windows/plot/qt/model_step.h"

namespace zol {

class TModAxisDlg : public TDlgForm {
 public:
  // The form is activated here, for its AxisNo.
  TModAxisDlg(ModifyAxisForm& form, QWidget* parent = nullptr);

  std::array<QRadioButton*, 4> AxisRadio{};  // XAxis2, Xaxis, YAxis1, YAxis2
  QCheckBox* ReverseCB;
  QCheckBox* AutoRescaleCB;
  QLabel* ScaleLabel;
  QSpinBox* SpinScale;
  QLabel* MinL;
  QLabel* MaxL;
  QLineEdit* MinVE;
  QLineEdit* MaxVE;
  QLabel* IntervalL;
  QLineEdit* IntervalV;
  QCheckBox* LogTicks;
  QSpinBox* SpinSegments;
  QRadioButton* LinearBox;
  QRadioButton* LogBox;
  QCheckBox* GridBox;
  QCheckBox* ZeroBox;
  QPushButton* GridsorTicksC;
  QLineEdit* MinorTicksV;
  QCheckBox* ClockwiseCB;
  QCheckBox* ShowScaleBox;
  QGroupBox* DisplayBox;
  QPushButton* Stylebox;
  QPushButton* DigitBox;
  QComboBox* SFontBox;
  QLineEdit* SizeV;
  QComboBox* ColorBox;
  QCheckBox* BoldBox;
  QCheckBox* ItalicBox;
  QCheckBox* SameFontCB;
  QLabel* AngleL;
  QSpinBox* OrientationEdit;
  QMenu* StylePopUp;
  QMenu* DigitPopUp;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  void OKBtnClick();
  // Cancel, the Cancel button and the caption bar's close button.
  void reject() override;

 private:
  void Reload();
  void ReadControls();
  // Reads the widgets, runs a handler of the model and shows the result.
  ModelStep Act{[this] { ReadControls(); }, [this] { Reload(); }};
  QLineEdit* EditOf(const AxisDialogControl* control);
  ModifyAxisForm& form_;
};

// The dialog on axis axisNo of the shown plot, modally: true when it ended
// with OK.
bool ShowModifyAxisDialog(int axisNo, QWidget* parent);

}  // namespace zol
