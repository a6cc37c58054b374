// The "Modify 3D Points Plot" dialog on screen: the curve list, the current
// curve's colour, line, symbol, size and spacing, the title, and Apply,
// Delete, OK and Cancel.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "core/dialog_state.h"
#include "core/held_value.h"
#include "core/qt/window_bases.h"
#include "windows/plot/plot_3d_dialog.h"

namespace zol {

class TModPlot3DDlg : public TDlgForm {
 public:
  // The model is activated here.
  explicit TModPlot3DDlg(ModPlot3DDialog& model, QWidget* parent = nullptr);

  QLineEdit* TitleEdit;
  QListWidget* PlotListBox;
  QPushButton *Apply, *Delete, *OKBtn, *CancelBtn;
  QLabel* Reordered;
  QComboBox *ColorBox, *LineBox, *SymbolBox;
  QCheckBox* SplineBox;
  QSlider* SizeTrack;
  QLineEdit* ShowSymbolEdit;
  QToolButton *SpinShowUp, *SpinShowDown;

 private:
  void Load();
  void ReadControls();
  void FillSymbolBox();
  ModPlot3DDialog& model_;
  // Set while the dialog exists: the main window's key filter leaves keys
  // alone.
  Held<bool> dialogOpen_{DialogActive, true};
  bool loading_ = false;
};

// Opens the dialog on plot CurrentPlotNo.
void ShowModPlot3DDialog(QWidget* parent);

}  // namespace zol
