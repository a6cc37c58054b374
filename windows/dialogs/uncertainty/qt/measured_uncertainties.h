// TMeasuredUncertainties on screen: the grid of measured variables with
// their uncertainties, at most 8 rows shown at once.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "core/qt/window_bases.h"
#include "windows/dialogs/uncertainty/measured_uncertainties.h"

namespace zol {

class TMeasuredUncertainties : public TDlgForm {
 public:
  TMeasuredUncertainties(MeasuredUncertaintiesForm& form, QWidget* parent = nullptr);

  QTableWidget* Grid;
  QLabel* Label1;
  QPushButton* OK;
  QPushButton* Cancel;

  // An entry typed into a data cell (row and column as the model counts
  // them), with or without Shift+Ctrl.
  void Enter(int row, int col, const std::string& text, bool shiftCtrl);
  void OKClick();
  void CancelClick();

 private:
  void Reload();
  void SelectModelCell();
  MeasuredUncertaintiesForm& form_;
  bool loading_ = false;
};

}  // namespace zol
