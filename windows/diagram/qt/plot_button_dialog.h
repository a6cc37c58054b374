// "Show Plot Window Button" on screen, a thin view over TDiagPlotButtonDlg,
// and the runner that the Diagram window registers for its model.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include "windows/diagram/plot_button_dialog.h"
#include "windows/diagram/qt/button_dialog_form.h"

namespace zol {

class TDiagPlotButtonDlgForm : public ButtonDialogForm {
 public:
  explicit TDiagPlotButtonDlgForm(TDiagPlotButtonDlg& dialog, QWidget* parent = nullptr);

  QGroupBox* GroupBox3;
  QComboBox* PlotNameList;
  QGroupBox* GroupBox2;
  QRadioButton* showPlotRB;
  QRadioButton* doLinkRB;
  QGroupBox* PlotGroupBox;
  QCheckBox* MaintainAspectCB;

 protected:
  void FollowModel() override;
  void TakeEntries() override;

 private:
  TDiagPlotButtonDlg& dialog_;
};

class QtPlotButtonDialogs : public PlotButtonDialogs {
 public:
  explicit QtPlotButtonDialogs(QWidget* parent) : parent_(parent) {}
  int ShowPlotButtonDialog(TDiagPlotButtonDlg& dialog) override;

 private:
  QWidget* parent_;
};

}  // namespace zol
