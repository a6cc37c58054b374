// The Curve Fit dialog on screen, with its statistics and guess dialogs: the
// widgets show the models' fields and every click or keystroke goes to the
// model's handler of that control.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <array>

#include "core/qt/window_bases.h"
#include "windows/plot/curve_fit_dialog.h"
#include "windows/plot/curve_fit_tables.h"
#include "windows/plot/qt/model_step.h"

namespace zol {

class TCurveFitDlg;

// The dialog's model with the view's parts: the guess and statistics
// dialogs shown modally, and the preview repainted.
class ShownCurveFitForm : public CurveFitForm {
 public:
  explicit ShownCurveFitForm(TCurveFitDlg& dialog) : dialog_(dialog) {}

 protected:
  bool ShowGuessDialog() override;
  void ShowStatsDialog() override;
  void RepaintPreview() override;

 private:
  TCurveFitDlg& dialog_;
};

class TCurveFitDlg : public TDlgForm {
 public:
  explicit TCurveFitDlg(QWidget* parent = nullptr);

  ShownCurveFitForm Form{*this};
  QListWidget* ListBox;
  QGroupBox* GroupBox1;
  std::array<QRadioButton*, 5> KindButtons{};  // PolyB, ExpoB, PowerB, LogB, UserB
  QLabel* PaintDIG;
  QToolButton* SpinUp;
  QToolButton* SpinDown;
  QLineEdit* XName;
  QLineEdit* YName;
  QCheckBox* LegendBox;
  QCheckBox* CopyBox;
  QWidget* PaintEqn;
  QPlainTextEdit* UserEqn;
  QPushButton* OKBtn;
  QPushButton* StatsBtn;
  QPushButton* CancelBtn;
  QPushButton* RetryBtn;

  // Shows the model's fields.
  void Reload();
  // Cancel, "Exit" and the caption bar's close button.
  void reject() override;

 private:
  ModelStep Act{[this] {
                  Form.LegendChecked = LegendBox->isChecked();
                  Form.CopyChecked = CopyBox->isChecked();
                },
                [this] { Reload(); }};
  void OKBtnClick();
};

class TCFStatsDlg : public TDlgForm {
 public:
  TCFStatsDlg(const CurveFitState& fit, QWidget* parent = nullptr);

  CurveFitStatsForm Form;
  QTableWidget* Grid;
  QLabel* NoPts;
  QLabel* rms;
  QLabel* bias;
  QLabel* R2;
  QCheckBox* Clipbox;
  QPushButton* OKBtn;

 private:
  void ReadSelection();
};

class TcfGuessDlg : public TDlgForm {
 public:
  TcfGuessDlg(const CurveFitState& fit, QWidget* parent = nullptr);

  CurveFitGuessForm Form;
  QTableWidget* Grid;
  QLineEdit* MaxIt;
  QLineEdit* tol;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  void OKBtnClick();
};

// The Plots menu's "Curve Fit": refused with ErrorState 58 while a
// calculation runs; without a plot nothing happens.  After OK the Plot
// window comes to the front with the new curve (the model repainted it).
void ShowCurveFitDialog(QWidget* parent);

}  // namespace zol
