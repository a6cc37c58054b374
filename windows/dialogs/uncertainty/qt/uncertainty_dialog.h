// TUncert on screen: the calculated and measured lists, Include, Set
// uncertainties, the table and run range of a table propagation.  Its width
// is fixed; its height may change within limits and is kept.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "windows/dialogs/uncertainty/uncertainty_dialog.h"

namespace zol {

class TUncert : public TDlgForm {
 public:
  TUncert(UncertForm& form, QWidget* parent = nullptr);

  QListWidget* ListBox1;
  QListWidget* ListBox2;
  QPushButton* IncludeBtn;
  QPushButton* SetUncertB;
  QLabel* MoveLabel1;
  QLabel* MoveLabel2;
  QComboBox* TableIDBox;
  QLabel* FirstL;
  QLabel* LastL;
  QSpinBox* SpinFirst;
  QSpinBox* SpinLast;
  QPushButton* OK;
  QPushButton* Cancel;

  void OKClick();
  void SetUncertBClick();
  void done(int result) override;
  // Lengths at 96 pixels per inch scaled to the screen.
  int Scaled(int length) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Reload();
  void ReadSelection();
  // The measured-uncertainties grid, modally.
  void OpenGrid();
  UncertForm& form_;
};

// The dialog of a propagation, modally: true when it ended with OK.
bool ShowUncertaintyDialog(bool table, QWidget* parent);

}  // namespace zol
