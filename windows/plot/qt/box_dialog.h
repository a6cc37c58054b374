// The box and ellipse dialog on screen: the preview with the corner
// rounding, the outline and the fill, the place and size, the angle, and the
// shared groups.
#pragma once

#include <QSlider>

#include "windows/plot/box_dialog.h"
#include "windows/plot/qt/object_dialog_view.h"

namespace zol {

// The sample of the box or ellipse.
class FacsimileView : public QWidget {
 public:
  FacsimileView(PlotBoxDialog& model, QWidget* parent);
  void Redraw();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  PlotBoxDialog& model_;
};

class TPlotBoxDlg : public ObjectDialogView {
 public:
  // The model is activated here.
  explicit TPlotBoxDlg(PlotBoxDialog& model, QWidget* parent = nullptr);

  QGroupBox *GroupBox1, *GridLineBox, *FillBox, *BoundsG, *SizeG, *AngleGroup;
  FacsimileView* Image2;
  QSlider* CurveBar;
  ColorBoxButton *LineColorBox, *FillColorBox;
  QComboBox *LineBox, *FillStyleBox;
  QCheckBox *TransparentCB, *AspectCB, *FillWindowCB, *PMetaTransparent;
  QLineEdit *LeftE, *TopE, *WidthE, *HeightE, *AngleEdit;
  QLabel *LeftLabel, *TopLabel, *WidthLabel, *HeightLabel, *LineColorLabel, *FillColorLabel,
      *LineTypeLabel, *FillTypeLabel;

 protected:
  void ReadControls() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();
  PlotBoxDialog& model_;
  bool loading_ = false;
};

}  // namespace zol
