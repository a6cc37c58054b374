// TMakeLatexDlg: the Create LaTeX/PDF Report dialog.  Each group's title is
// a flat button showing its mark ("[X] Equations", "[3] Plots"); the unit
// panels are flat buttons reading "in" or "cm".  The controls show the
// model's options and hand every click to it.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <array>
#include <string>

#include "core/qt/window_bases.h"
#include "windows/dialogs/latex_report/latex_dialog_model.h"

namespace zol {

class TMakeLatexDlg : public TDlgForm {
 public:
  // The dialog's choices are made once, for the model of that file.
  explicit TMakeLatexDlg(const std::string& modelFileName, QWidget* parent = nullptr);
  // Cancel and the caption's close box.
  void reject() override;

  LatexDialogModel Model;
  // The groups' frames and their title buttons, in the order of LatexGroup.
  std::array<QGroupBox*, LatexGroupCount> Groups{};
  std::array<QPushButton*, LatexGroupCount> GroupTitles{};
  QLineEdit* LatexFNE;
  QPushButton* Browse;
  QLineEdit* TitleE;
  QLineEdit* DiagramWidthE;
  QPushButton* inCmPDiag;
  QCheckBox* LineNumbersCB;
  QCheckBox* NoMultipleCB;
  QCheckBox* CommentsSeparateCB;
  QRadioButton* LeftJB;
  QRadioButton* CenterJB;
  QSpinBox* NSolnCols;
  QSpinBox* NArrayCols;
  QSpinBox* NParTableCols;
  QSpinBox* NIntegralCols;
  QSpinBox* NLookupCols;
  QLineEdit* PlotWidthE;
  QPushButton* incmPPlot;
  QSpinBox* FontSizeV;
  QSpinBox* JPGQual;
  QCheckBox* PageNoCB;
  QCheckBox* ColorCB;
  QLineEdit* TextWidthE;
  QLineEdit* TextHeightE;
  QLineEdit* LeftMarginE;
  QLineEdit* TopMarginE;
  QPushButton* incmP;
  QCheckBox* LandScapeCB;
  QCheckBox* doPDFCB;
  QCheckBox* ShowPDFCB;
  QCheckBox* DeleteTEXCB;
  QPushButton* ConfigureB;
  QPushButton* CreateB;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

  void CreateBClick();

 protected:
 private:
  // The model's options into the controls, and back.
  void ShowOptions();
  void TakeOptions();
  // Runs a model action between taking and showing the options.
  template <class Action>
  void Act(Action action) {
    TakeOptions();
    action();
    ShowOptions();
  }
};

}  // namespace zol
