// The Array Editor on screen (TInsertArrayDlg): the name list, the grid of
// values with its size fields, the notation box and the clipboard buttons.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "core/qt/window_bases.h"
#include "windows/equations/array_editor.h"

namespace zol {

class TInsertArrayDlg : public TDlgForm {
 public:
  TInsertArrayDlg(ArrayEditorForm& form, QWidget* parent = nullptr);
  ~TInsertArrayDlg() override;

  QComboBox* ArrayNameList;
  QTableWidget* Grid;
  QSpinBox* RowEdit;
  QSpinBox* ColEdit;
  QCheckBox* UseArrayNotation;
  QPushButton* CopyButton;
  QPushButton* PasteButton;
  QPushButton* OKBtn;
  QPushButton* Cancel;

  void CopyButtonClick();
  void PasteButtonClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Reload();
  void ReadGrid();
  // Characters an element-notation line may hold before a new one starts.
  int ElementLineLimit() const;
  ArrayEditorForm& form_;
  bool loading_ = false;
};

// The main window's "Array Editor": the model compiled, its main block
// current while the dialog is open; false when it did not close with OK.
bool OpenArrayEditor(QWidget* parent);

}  // namespace zol
