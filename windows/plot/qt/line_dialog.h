// The line and arrow dialog on screen: the arrow preview with its radio
// buttons, size and double-arrow choice, the line's colour and kind, the two
// end points, and the shared groups.
#pragma once

#include <QRadioButton>
#include <QSlider>

#include "windows/plot/line_dialog.h"
#include "windows/plot/qt/object_dialog_view.h"

namespace zol {

// The five rows of arrow heads; a click checks the row's radio button.
class ArrowPreview : public QWidget {
 public:
  ArrowPreview(PlotLineDialog& model, QWidget* parent);
  std::function<void()> onClicked;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  PlotLineDialog& model_;
};

class TPlotLineDlg : public ObjectDialogView {
 public:
  // The model is activated here.
  explicit TPlotLineDlg(PlotLineDialog& model, QWidget* parent = nullptr);

  ArrowPreview* SolidArrowImage;
  std::array<QRadioButton*, 5> HeadButtons;  // PlainB, FilledB, OpenB, SimpleB, StickB
  QSlider* SizeBar;
  QCheckBox* DoubleArrowB;
  ColorBoxButton* LineColorBox;
  QComboBox* LineBox;
  QLineEdit *StartXE, *StartYE, *EndXE, *EndYE;
  QLabel *X1Label, *Y1Label, *X2Label, *Y2Label, *ColorLabel, *TypeLabel;

 protected:
  void ReadControls() override;

 private:
  void Load();
  PlotLineDialog& model_;
};

}  // namespace zol
