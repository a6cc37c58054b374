// TSolveTableDlg on screen: the table selection box, the run range as
// numbers or run variables, the options; Enter anywhere acts as OK.  And
// TShowWarningDlg, the "Warnings Occurred" question after the runs.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "windows/tables/qt/table_choice_box.h"
#include "windows/tables/solve_table_dialog.h"

namespace zol {

class TSolveTableDlg : public TDlgForm {
 public:
  TSolveTableDlg(SolveTableForm& form, QWidget* parent = nullptr);

  TableChoiceBox* TableIDBox;
  QComboBox* FirstRunVar;
  QComboBox* LastRunVar;
  QSpinBox* SpinFirst;
  QSpinBox* SpinLast;
  QComboBox* FirstVarList;
  QComboBox* LastVarList;
  QCheckBox* UpdateGuessBox;
  QCheckBox* StoponErrorBox;
  QCheckBox* UseDiagramW;
  QCheckBox* ShowUnitWarningsCB;
  QCheckBox* BackwardsCB;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  void OKBtnClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls from the model.
  void Reload();
  void ReadControls();
  SolveTableForm& form_;
};

// "Warnings Occurred": Yes, No and "Do not show this dialog window again
// during this session".
class TShowWarningDlg : public TDlgForm {
 public:
  explicit TShowWarningDlg(QWidget* parent = nullptr);
  QCheckBox* notagainCB;
  QPushButton* YesBtn;
  QPushButton* NoBtn;
};

// The question after table runs that issued warnings: Yes opens the
// Warnings window; the ticked box stops the question for the session.
void OfferTableRunWarnings(QWidget* parent);

}  // namespace zol
