// "Show Plot Window Button" on screen, a thin view over TDiagPlotButtonDlg,
// and the runner that the Diagram window registers for its model.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include "core/qt/window_bases.h"
#include "windows/diagram/plot_button_dialog.h"
#include "windows/diagram/qt/button_dialog_parts.h"

namespace zol {

class TDiagPlotButtonDlgForm : public TDlgForm {
 public:
  explicit TDiagPlotButtonDlgForm(TDiagPlotButtonDlg& dialog, QWidget* parent = nullptr);

  QGroupBox* GroupBox3;
  QComboBox* PlotNameList;
  QGroupBox* GroupBox2;
  QRadioButton* showPlotRB;
  QRadioButton* doLinkRB;
  QGroupBox* ButtonGroupBox;
  QLabel* Label1;
  QLineEdit* Edit1;
  QGroupBox* PlotGroupBox;
  QCheckBox* MaintainAspectCB;
  ButtonDialogParts Parts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowModel();
  void TakeEntries();
  // Runs a command of the model on the entries and shows its result.
  template <typename Command>
  void Run(Command command);
  void OKBtnClick();
  TDiagPlotButtonDlg& dialog_;
  bool following_ = false;
};

class QtPlotButtonDialogs : public PlotButtonDialogs {
 public:
  explicit QtPlotButtonDialogs(QWidget* parent) : parent_(parent) {}
  int ShowPlotButtonDialog(TDiagPlotButtonDlg& dialog) override;

 private:
  QWidget* parent_;
};

}  // namespace zol
