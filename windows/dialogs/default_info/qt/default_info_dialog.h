// The Default Variable Information dialog on screen (TDVarInfoDlg): a grid
// of 26 letters with the guess, limits, display style and digits and units,
// the style and digit menus, and the Store and Load buttons.
#pragma once

#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include "core/qt/window_bases.h"
#include "windows/dialogs/default_info/default_info_dialog.h"

namespace zol {

class TDVarInfoDlg : public TDlgForm {
 public:
  TDVarInfoDlg(DefaultInfoForm& form, QWidget* parent = nullptr);

  QTableWidget* Grid;
  QMenu* StyleMenu;
  QMenu* DigitMenu;
  QPushButton* Store;
  QPushButton* LoadBTN;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  // A press in a cell: the style or digit menu over columns 4 and 5, the
  // error cell back while one is remembered.
  void GridMouseDown(int row, int col);

 protected:
  void reject() override;

 private:
  void Reload();
  void ReturnToErrorCell();
  DefaultInfoForm& form_;
  bool loading_ = false;
};

// The main window's "Default Info".
bool OpenDefaultInfo(QWidget* parent);

}  // namespace zol
