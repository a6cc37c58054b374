// TLinearRegressionDlg ("Linear Regression") and TLinRegressStatsDlg
// ("Linear Regression Coefficients"): the views of the regression model,
// with the equation picture drawn from the model's layout.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>

#include "core/qt/window_bases.h"
#include "windows/tables/linear_regression_dialog.h"

namespace zol {

// The equation picture: white, blue text before a fit and black after,
// red crosses over excluded terms and a frame round the picked term.
class RegressionPicture : public QWidget {
 public:
  RegressionPicture(LinearRegressionForm& model, QWidget* parent);
  // Lays the equation out again for the given width and repaints.
  void Relayout(int clientWidth);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  LinearRegressionForm& model_;
  EquationPicture picture_;
  int clientWidth_ = 0;
};

class TLinearRegressionDlg : public TDlgForm {
 public:
  explicit TLinearRegressionDlg(LinearRegressionForm& model, QWidget* parent = nullptr);
  ~TLinearRegressionDlg() override;

  QComboBox* WhichTableBox;
  QComboBox* TableIDBox;
  QListWidget* ListBox1;
  QListWidget* ListBox2;
  QSpinBox* SpinFirst;
  QSpinBox* SpinLast;
  QSpinBox* SpinDIG;
  QCheckBox* CrossTermsBox;
  QScrollArea* ScrollBox;
  RegressionPicture* Image;
  QPushButton* OKBtn;
  QPushButton* Cancel;
  QPushButton* ExcludeBtn;
  QPushButton* StatsBtn;

  // The controls follow the model.
  void Sync();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  LinearRegressionForm& model_;
  void OKBtnClick();
  void StatsBtnClick();
  void Refuse(QSpinBox* spin);
};

class TLinRegressStatsDlg : public TDlgForm {
 public:
  explicit TLinRegressStatsDlg(const LinearRegressionForm& model, QWidget* parent = nullptr);

  QFrame* Bevel;
  QLabel* NoPts;
  QLabel* rms;
  QLabel* bias;
  QLabel* R2;
  QTableWidget* Grid;
  QCheckBox* Clipbox;
  QPushButton* OKBtn;

 private:
  LinearRegressionForm::Statistics stats_;
};

// The Tables menu's "Linear Regression": the dialog over the table window
// in front, shown modally.
void OpenLinearRegression(QWidget* parent);

}  // namespace zol
