// The Constants dialog on screen (TConstantDlg): the grid of the named
// constants and Paste, Add, Store and Done; and the Add New Constant
// dialog (TNewConstDlg) that Add opens.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/qt/window_bases.h"
#include "windows/dialogs/constants/constants_form.h"
#include "windows/dialogs/constants/new_constant_form.h"

namespace zol {

class TNewConstDlg : public TDlgForm {
 public:
  explicit TNewConstDlg(QWidget* parent = nullptr);

  QLineEdit* NameE;
  QLineEdit* DescriptE;
  QRadioButton* ValueB;
  QRadioButton* StringB;
  QGroupBox* ValueBox;
  QLineEdit* SIValueE;
  QLineEdit* SIUnitsE;
  QLineEdit* EngValueE;
  QLineEdit* EngUnitsE;
  QPushButton* ConvertBtn;
  QGroupBox* StringBox;
  QLineEdit* StringEdit;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  const ConstantRec& ConstantV() const { return form_.ConstantV; }

 private:
  void TakeEdits();
  void ShowKind();
  void FocusRefused();
  NewConstantForm form_;
};

class TConstantDlg : public TDlgForm {
 public:
  explicit TConstantDlg(QWidget* parent = nullptr);

  QTableWidget* Grid;
  QPushButton* OKBtn;
  QPushButton* AddBtn;
  QPushButton* StoreBtn;
  QPushButton* CancelBtn;

  ConstantsForm& Form() { return form_; }
  // Add: runs the Add New Constant dialog.
  void AddBtnClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  void Reload();
  void RememberGeometry();
  ConstantsForm form_;
  bool closing_ = false;
};

// Options > Constants.
void OpenConstantsDialog(QWidget* parent);

}  // namespace zol
