// TPrintSelectDlg: the check list of a print selection.  A click anywhere
// on an item's row, or Space on the current row, toggles its check once;
// OK, All, None and Cancel close through the selection's own rules.
#pragma once

#include <QListWidget>
#include <QPushButton>

#include "core/qt/window_bases.h"
#include "windows/dialogs/print/print_selection.h"

namespace zol {

class TPrintSelectDlg : public TDlgForm {
 public:
  explicit TPrintSelectDlg(PrintSelection& selection, QWidget* parent = nullptr);
  // Cancel and the caption's close box.
  void reject() override;

  QListWidget* ListBox;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* AllButton;
  QPushButton* NoneButton;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowChecks();
  void Toggle(int row);
  PrintSelection& selection_;
};

}  // namespace zol
