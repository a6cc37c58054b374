// The two Alter Values dialogs on screen: the column dialog (TTableChgDlg)
// and the Parametric dialog (TAlterValuesDlg), with their openers.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "windows/tables/alter_values_dialog.h"
#include "windows/tables/qt/table_choice_box.h"
#include "windows/tables/table_change_dialog.h"

namespace zol {

class TTableChgDlg : public TDlgForm {
 public:
  TTableChgDlg(TableChangeForm& form, QWidget* parent = nullptr);

  QRadioButton* ClearValues;
  QRadioButton* SetValues;
  QRadioButton* SetEquation;
  QSpinBox* FirstRunV;
  QSpinBox* LastRunV;
  QGroupBox* ValuesGB;
  QLabel* FirstValueL;
  QLineEdit* FirstValue;
  QComboBox* LastIncBox;
  QLineEdit* IncorLast;
  QLabel* Units1;
  QLabel* Units2;
  QCheckBox* RepeatApplyCB;
  QComboBox* RepeatApplyBox;
  QSpinBox* RepeatApplyRowsEdit;
  QLabel* RepeatApplyLabel;
  QGroupBox* EquationGB;
  QLabel* CName;
  QLineEdit* EquationEdit;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* Apply;

 protected:
  void reject() override;

 private:
  void Reload();
  void ReadControls();
  // OK and Apply: false keeps the dialog open with the focus where the
  // model put it.
  bool Run();
  TableChangeForm& form_;
};

class TAlterValuesDlg : public TDlgForm {
 public:
  TAlterValuesDlg(AlterValuesForm& form, QWidget* parent = nullptr);

  QListWidget* ListBox;
  QLabel* FirstValueL;
  QLineEdit* FirstValue;
  QComboBox* LastIncBox;
  QLineEdit* IncorLast;
  QRadioButton* ClearValues;
  QRadioButton* SetValues;
  QSpinBox* SpinFirst;
  QSpinBox* SpinLast;
  TableChoiceBox* TableIDBox;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* Apply;

 protected:
  void reject() override;

 private:
  void Reload();
  void ReadControls();
  bool Run();
  AlterValuesForm& form_;
};

// The column dialog for column `column` of the table (a header's icon, the
// "Alter Values" items): undo snapshot and pending edit first; false when
// it did not close with OK.
bool OpenTableChange(TableForm& table, std::int32_t column, QWidget* parent);
// The main window's "Alter Values": the Parametric table's pending edit is
// committed first; nothing without a Parametric window.
bool OpenAlterValues(QWidget* parent);

}  // namespace zol
