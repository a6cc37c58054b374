// "Enter units for the following variables" on screen (TFuncProcUnits): a
// grid of names and units of an equation inside a user routine.
#pragma once

#include <QPushButton>
#include <QTableWidget>

#include "core/qt/window_bases.h"
#include "windows/debug/routine_units_dialog.h"

namespace zol {

class TFuncProcUnits : public TDlgForm {
 public:
  // The form's caption, routine and list are set; the opening runs here.
  explicit TFuncProcUnits(FuncProcUnitsForm& form, QWidget* parent = nullptr);

  QTableWidget* Grid;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  // The unit picker for a row's UNITS cell.
  void PickUnitsForRow(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FuncProcUnitsForm& form_;
};

// The Debug window's "Set Variable Units" on an equation of routine funcNo;
// false when nothing was listed or the dialog was cancelled.
bool OpenRoutineUnits(std::int32_t funcNo, const EquationRec& eqn, QWidget* parent);

}  // namespace zol
