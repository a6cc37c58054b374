// The New Plot set-up on screen: its widgets show the model's controls and
// every click goes to the model's handler of that control.  The line,
// symbol, bar and colour lists draw their entries as samples.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <memory>

#include "core/qt/window_bases.h"
#include "windows/plot/plot_setup.h"
#include "windows/plot/qt/model_step.h"

class QPainter;
class QPixmap;

namespace zol {

// The owner-drawn lists of the set-up.
enum class SetupListKind { Line, Symbol, Bar, Color };

// Draws entry `entry` of a list into rect: a line sample, a symbol (the
// text "None" for 0, "Auto" above the last), a bar fill, a colour swatch.
void DrawSetupListEntry(QPainter& painter, SetupListKind kind, int entry, const QString& text,
                        const QRect& rect, bool selected);

class TPlotSetupDlg : public TDlgForm {
 public:
  // The form is activated here.
  TPlotSetupDlg(PlotSetupForm& form, QWidget* parent = nullptr);
  ~TPlotSetupDlg() override;

  QLineEdit* TitleEdit;
  QLineEdit* DescriptionEdit;
  QCheckBox* doPrintCB;
  QComboBox* WhichTableBox;
  QComboBox* TableIDBox;
  QSpinBox* SpinFirst;
  QSpinBox* SpinLast;
  QListWidget* ListBoxX;
  QListWidget* ListBoxY;
  QLineEdit* MinXV;
  QLineEdit* MaxXV;
  QLineEdit* IntervalVX;
  QLabel* IntervalXLabel;
  QSpinBox* SpinSegments;
  QLineEdit* MinYV;
  QLineEdit* MaxYV;
  QLineEdit* IntervalVY;
  QRadioButton* LinearX;
  QRadioButton* LogX;
  QRadioButton* LinearY;
  QRadioButton* LogY;
  QCheckBox* GridX;
  QCheckBox* GridY;
  QPushButton* XStylebox;
  QPushButton* XDigitBox;
  QPushButton* YStyleBox;
  QPushButton* YDigitBox;
  QComboBox* XScaleBox;
  QComboBox* YScaleBox;
  QGroupBox* AxisLabelsBoxX;
  QComboBox* SFontBoxX;
  QComboBox* StyleBoxX;
  QSpinBox* SizeVX;
  QComboBox* OrientationBoxX;
  QComboBox* LineBox;
  QComboBox* SymbolBox;
  QComboBox* BarBox;
  QComboBox* ColorBox;
  QCheckBox* SmoothingBox;
  QCheckBox* AutoUpdate;
  QCheckBox* LegendBox;
  QCheckBox* ErrorBarsCB;
  QCheckBox* LabelPointCB;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  void OKBtnClick();
  void reject() override;

 private:
  void Reload();
  void ReadControls();
  ModelStep Act{[this] { ReadControls(); }, [this] { Reload(); }};
  QWidget* WidgetOf(const void* control);
  PlotSetupForm& form_;
  // Label widths are measured in the fonts that plots are drawn with.
  std::unique_ptr<QPixmap> measurePixmap_;
  std::unique_ptr<QPainter> measurePainter_;
  std::unique_ptr<PlotCanvas> measureCanvas_;
};

// The set-up of a new x-y, bar or polar plot, or of an overlay on the plot
// shown, modally: true when it ended with OK.
bool ShowPlotSetup(bool barPlot, bool polarPlot, bool overlay, QWidget* parent);

}  // namespace zol
