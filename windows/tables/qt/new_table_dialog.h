// TNewTableDlg on screen: the two variable lists with Add, Remove, double
// clicks and drags between them, the name and runs of a new table or the
// table selection box and Apply of insert mode.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "windows/tables/new_table_dialog.h"
#include "windows/tables/qt/table_choice_box.h"

namespace zol {

class TNewTableDlg : public TDlgForm {
 public:
  TNewTableDlg(NewTableForm& form, QWidget* parent = nullptr);
  ~TNewTableDlg() override;

  QListWidget* VarList;
  QListWidget* TableList;
  QPushButton* IncludeBtn;
  QPushButton* ExcludeBtn;
  QLabel* TableNameNewL;
  QLineEdit* TableNameEdit;
  QLabel* RunsLabel;
  QSpinBox* SpinRuns;
  QLabel* TableNameInsertL;
  TableChoiceBox* TableIDBox;
  QPushButton* Apply;
  QCheckBox* ShowArrayVars;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  // The lists and buttons again from the model.
  void Reload();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void OKBtnClick();
  void SetButtons();
  VariableListId ListOf(QObject* viewport) const;
  NewTableForm& form_;
  // Where the mouse went down and in which list (0 none, 1 equations, 2
  // table); the drag under way (same codes).
  QPoint down_;
  int isDown_ = 0;
  int isDrag_ = 0;
};

}  // namespace zol
