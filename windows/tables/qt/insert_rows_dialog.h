// TInsertRunsDlg and TInsertColsDlg on screen: insert or delete, the place,
// the row (column) after which and the count; the runs dialog chooses its
// tables in the table selection box.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "windows/tables/insert_rows_dialog.h"
#include "windows/tables/qt/table_choice_box.h"

namespace zol {

class TInsertRunsDlg : public TDlgForm {
 public:
  TInsertRunsDlg(InsertRunsForm& form, QWidget* parent = nullptr);

  QRadioButton* InsertButton;
  QRadioButton* DeleteButton;
  QRadioButton* Attop;
  QRadioButton* Atbottom;
  QRadioButton* AfterRow;
  QSpinBox* AfterRowEdit;
  QSpinBox* RowsEdit;
  QLabel* Number;
  TableChoiceBox* TableIDBox;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 protected:
  void reject() override;

 private:
  void Reload();
  void ReadControls();
  InsertRunsForm& form_;
};

class TInsertColsDlg : public TDlgForm {
 public:
  TInsertColsDlg(InsertColsForm& form, QWidget* parent = nullptr);

  QRadioButton* InsertButton;
  QRadioButton* DeleteButton;
  QRadioButton* Attop;
  QRadioButton* Atbottom;
  QRadioButton* AfterRow;
  QSpinBox* AfterColEdit;
  QSpinBox* ColsEdit;
  QComboBox* TableIDBox;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  void Reload();
  void ReadControls();
  InsertColsForm& form_;
};

}  // namespace zol
