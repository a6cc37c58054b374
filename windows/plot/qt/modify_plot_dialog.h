// The Modify Plot dialog on screen: its widgets show the model's controls,
// and every click goes to the model's handler of that control.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "core/qt/window_bases.h"
#include "windows/plot/modify_plot_dialog.h"
#include "windows/plot/qt/model_step.h"

namespace zol {

class TModPlot : public TDlgForm {
 public:
  // The model is activated here.
  explicit TModPlot(ModifyPlotForm& form, QWidget* parent = nullptr);

  QLineEdit* TitleEdit;
  QListWidget* PlotListBox;
  QLabel* Reordered;
  QPushButton *Apply, *Delete, *DumpDataBtn, *OKBtn, *CancelBtn;
  QGroupBox *GroupBox3, *SmoothingBox, *XAXISBox, *YAxisBox, *ErrorBarGB, *AutoUpdateBox;
  QComboBox *LineBox, *ColorBox, *SymbolBox;
  QSlider* SizeTrack;
  QLineEdit* ShowSymbolEdit;
  QToolButton *SpinShowUp, *SpinShowDown;
  QCheckBox *SmoothChkBox, *AutoUpdate, *ErrorBarsXCB, *ErrorBarsYCB;
  QComboBox* SplineBox;
  QSpinBox* SmoothPts;
  QPushButton* HotWirePropsB;
  QRadioButton *X1RB, *X2RB, *Y1RB, *Y2RB;
  QGroupBox *BorderBox, *GridLinesBox, *TickBox, *AnimationGroup;
  QComboBox *BorderLineBox, *BorderColorBox, *GridLineBox, *GridColorBox;
  QLineEdit *Width, *Height;
  QPushButton* WidthUnits;
  QLabel *HeightLabel, *WidthL, *HeightL;
  QSpinBox *MajorTickSpin, *MinorTickSpin;
  QCheckBox *XChange, *WhiteBG;
  QComboBox* EqualGreaterCB;
  QSpinBox* SpinFrame;
  // The colour-band options.
  QCheckBox *BandedLegendBox, *FullSpectrumCB, *GradientCB, *SuperimposeCB;
  QPushButton* BandedUpdateButton;
  QGroupBox* GradientBox;
  QSlider *DensitySB, *LengthSB, *ArrowHeadSB;
  QLabel *ArrowDensityImage, *ArrowLengthImage;

  // The samples of the colour lists (a swatch framed in white) and of the
  // line list (entry n: curve line kind n).
  static void DrawColorSample(QPainter& painter, int colorNo, const QRect& rect);
  static void DrawLineSample(QPainter& painter, int lineKind, const QRect& rect);

  void OKBtnClick();
  // Cancel, the Cancel button and the caption bar's close button.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Reload();
  void ReadControls();
  void FillSymbolBox();
  void DrawSamples();
  // Reads the widgets, runs a handler of the model and shows the result.
  ModelStep Act{[this] { ReadControls(); }, [this] { Reload(); }};
  void FocusRefused();

  ModifyPlotForm& form_;
};

// The dialog on the shown plot, modally: true when it ended with OK.
bool ShowModifyPlotDialog(QWidget* parent);

}  // namespace zol
