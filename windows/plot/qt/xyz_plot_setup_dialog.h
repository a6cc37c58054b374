// The X-Y-Z Plot set-up on screen: its widgets show the model's controls and
// every click goes to the model's handler of that control.  While the
// gridding runs, the progress panel shows and window messages are let
// through so that Abort can be pressed.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <utility>
#include <vector>

#include "core/qt/window_bases.h"
#include "windows/plot/qt/model_step.h"
#include "windows/plot/xyz_plot_setup.h"

namespace zol {

class TContourSetupDlg : public TDlgForm {
 public:
  // The form is activated here.
  TContourSetupDlg(ContourSetupForm& form, QWidget* parent = nullptr);
  ~TContourSetupDlg() override;

  QLineEdit *TitleEdit, *DescriptionEdit;
  QCheckBox* doPrintCB;
  QComboBox *WhichTableBox, *TableIDBox;
  QGroupBox *GroupRowBox, *GroupTypeBox;
  QSpinBox *SpinFirst, *SpinLast;
  QRadioButton *ColumnsRB, *TableRB;
  QListWidget *ListBoxX, *ListBoxY, *ListBoxZ;
  QLineEdit *MinXV, *MaxXV, *IntervalVX, *MinYV, *MaxYV, *IntervalVY, *MinZV, *MaxZV, *IntervalVZ;
  QRadioButton *LinearX, *LogX, *LinearY, *LogY;
  QCheckBox *GridX, *GridY;
  QPushButton *XStylebox, *YStyleBox, *XDigitBox, *YDigitBox;
  QGroupBox *ColBox2D, *RowBox2D;
  QLineEdit *FirstCol2D, *LastCol2D, *FirstRow2D, *LastRow2D;
  QGroupBox *GroupBox3, *GroupBox6;
  QRadioButton *LinesB, *BandsB, *GradientRB, *Plot3DPtsRB;
  QCheckBox* LegendBox;
  QGroupBox* ResolutionBox;
  QComboBox* MethodBox;
  QSlider *ResolutionInd, *SmoothIndic;
  QGroupBox* PointsBox;
  QComboBox *ColorBox, *LineBox, *SymbolBox;
  QSlider* SizeTrack;
  QGroupBox* ProgressPanel;
  QProgressBar* ProgressBar1;
  QPushButton *AbortBtn, *OKBtn, *CancelBtn;

  void OKBtnClick();
  void reject() override;

 private:
  void Reload();
  void ReadControls();
  ModelStep Act{[this] { ReadControls(); }, [this] { Reload(); }};
  void ConnectEdit(QLineEdit* edit, int axis, int which);
  void ShowSymbols();
  // The limit and range edits with the controls they show.
  std::vector<std::pair<QLineEdit*, SetupControl*>> Edits();
  QWidget* WidgetOf(const void* control);
  ContourSetupForm& form_;
  bool building_ = false;  // OK's build runs and lets window messages through
};

// The set-up of a new X-Y-Z plot, of 3-D points overlaid on the plot shown
// (overlay), or of the shown plot's colour bands again (update), modally:
// true when it ended with OK.
bool ShowContourSetup(bool isUpdate, bool isOverlay, QWidget* parent);
// The same on a form the caller prepared (the update of a given curve).
bool ShowContourSetup(ContourSetupForm& form, QWidget* parent);

}  // namespace zol
