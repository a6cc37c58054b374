// "Insert Variable" on Qt: the variable list and the check boxes of
// TInsertVarintoRTFDlg (windows/diagram/insert_variable_dialog.h).
#pragma once

#include <QCheckBox>
#include <QListWidget>

#include "core/qt/window_bases.h"
#include "windows/diagram/insert_variable_dialog.h"

namespace zol {

// Keeps the widgets apart from the rules, which stay in the model; the caller reads the result
// there after exec.
class TInsertVarintoRTFDlgForm : public TDlgForm {
 public:
  TInsertVarintoRTFDlgForm(TInsertVarintoRTFDlg& model, QWidget* parent = nullptr);

  QListWidget* VarList() const { return list_; }
  QCheckBox* HideArrays() const { return hideArrays_; }
  QCheckBox* NameBox() const { return name_; }
  QCheckBox* ValueBox() const { return value_; }
  QCheckBox* UnitsBox() const { return units_; }

 protected:
  // Closes only if the model agrees.
  void accept() override;

 private:
  // Rebuilds the rows after the array filter changed.
  void FillList();

  // Held by reference, so it must outlive the form.
  TInsertVarintoRTFDlg& model_;
  QListWidget* list_ = nullptr;
  QCheckBox* hideArrays_ = nullptr;
  QCheckBox* name_ = nullptr;
  QCheckBox* value_ = nullptr;
  QCheckBox* units_ = nullptr;
};

}  // namespace zol
