// "Set Tab Positions" on Qt: the list, the edit box, the unit panel that a
// click toggles, Add, Remove, OK and Cancel over TSetTabsDlg.  The Report's
// and the Diagram's rich-text menus open it with RunSetTabsDialog.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/qt/window_bases.h"
#include "windows/report/set_tabs_dialog.h"

namespace zol {

class RichTextEdit;

class TSetTabsForm : public TDlgForm {
 public:
  TSetTabsForm(TSetTabsDlg& model, QWidget* parent = nullptr);

  QListWidget* ListBox1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Units = nullptr;
  QPushButton* AddButton = nullptr;
  QPushButton* RemoveButton = nullptr;

 private:
  TSetTabsDlg& model_;
  void Show();
};

// The dialog over the tab stops of the caret's paragraph of RTF; OK sets
// them.
void RunSetTabsDialog(RichTextEdit& RTF, QWidget* parent);

}  // namespace zol
