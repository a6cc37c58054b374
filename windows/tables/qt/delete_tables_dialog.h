// TDeleteTableDlg and TNewLookupDlg on screen.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "windows/tables/delete_tables_dialog.h"
#include "windows/tables/new_lookup_dialog.h"

namespace zol {

// Lets the user pick tables in a list and delete them; the form must outlive the dialog, which
// keeps only a reference.
class TDeleteTableDlg : public TDlgForm {
 public:
  TDeleteTableDlg(DeleteTableForm& form, QWidget* parent = nullptr);
  QListWidget* TableListBox;
  QPushButton* Delete;
  QPushButton* CancelBtn;

 private:
  void TableListBoxClick();
  // Its Selected flags follow the list row by row.
  DeleteTableForm& form_;
};

// Asks for a lookup table's title, columns and rows; the form receives them on OK.
class TNewLookupDlg : public TDlgForm {
 public:
  TNewLookupDlg(NewLookupForm& form, QWidget* parent = nullptr);
  QLineEdit* TitleEdit;
  QSpinBox* ColumnsEdit;
  QSpinBox* RowsEdit;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 protected:
  void reject() override;

 private:
  void OKBtnClick();
  NewLookupForm& form_;
};

}  // namespace zol
