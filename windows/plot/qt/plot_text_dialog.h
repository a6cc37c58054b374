// The plot text dialog on screen: its widgets show the model's controls and
// every click or keystroke goes to the model's handler of that control.  The
// preview draws with the plot's own text renderer; the symbol grid opens
// while a symbol button is held down.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "core/qt/window_bases.h"
#include "windows/plot/plot_text_dialog.h"

namespace zol {

class TPlotTextDlg;

// The 6 by 4 cells of the symbol set shown, the cell under the pointer
// outlined.
class SymbolGridView : public QWidget {
 public:
  explicit SymbolGridView(PlotTextDialog& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  PlotTextDialog& model_;
};

// A symbol button: pressing opens the grid, moving outlines a cell and the
// release inserts it.
class SymbolButton : public QToolButton {
 public:
  SymbolButton(TPlotTextDlg& dialog, int tag, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TPlotTextDlg& dialog_;
  int tag_;
};

class TPlotTextDlg : public TDlgForm {
 public:
  // The model is activated here.
  explicit TPlotTextDlg(PlotTextDialog& model, QWidget* parent = nullptr);
  // Esc and the close button cancel as the Cancel button does.
  void reject() override;

  QWidget* PaintText;
  QRadioButton* TextRB;
  QRadioButton* ZOLVarRB;
  QRadioButton* IntegralRB;
  QLineEdit* TextEdit;
  QComboBox* VariableBox;
  QCheckBox* AutoUpdateCB;
  QCheckBox* ShowVarNameCB;
  QCheckBox* ShowVarUnitsCB;
  QComboBox* SFontBox;
  QLabel* SizeL;
  QLineEdit* SizeV;
  QSpinBox* SizeUpDown;
  QComboBox* ColorBox;
  QCheckBox* OpaqueBox;
  QCheckBox* FrameBox;
  QLabel* Label1;
  QComboBox* LegendBox;
  QToolButton* BoldButton;
  QToolButton* ItalicButton;
  QToolButton* UnderlineButton;
  QToolButton* SubscriptB;
  QToolButton* SuperscriptB;
  QToolButton* NewLineB;
  QCheckBox* BoldCB;
  QCheckBox* ItalicCB;
  QCheckBox* UnderlineCB;
  SymbolButton* Symbol1B;
  SymbolButton* Symbol2B;
  SymbolButton* Symbol3B;
  QRadioButton* HorizontalBox;
  QRadioButton* VerticalBox;
  QRadioButton* AngleRB;
  QSpinBox* OrientationEdit;
  SymbolGridView* Grid1;
  QGroupBox* TextInputBox;
  QGroupBox* PointIndexGroup;
  QComboBox* PlotListBox;
  QSpinBox* SpinIndex;
  QSpinBox* SpinX;
  QSpinBox* SpinY;
  QGroupBox* AnimationGroup;
  QComboBox* EqualGreaterCB;
  QSpinBox* SpinFrame;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* ApplyBtn;
  QPushButton* DeleteBtn;

  PlotTextDialog& Model() { return model_; }
  // The widgets show the model again.
  void Sync();
  // Runs a handler of the model with the widgets' values read first, then
  // shows the result.
  template <class Handler>
  void Run(Handler handler);

 private:
  void ReadWidgets();
  void Finish();
  PlotTextDialog& model_;
  bool syncing_ = false;
};

// Opens the dialog for a new text item or for the selected text items of the
// shown plot, with the undo copy of its texts kept on OK.
void OpenPlotTextDialog(bool forNewItem, QWidget* parent);

}  // namespace zol
