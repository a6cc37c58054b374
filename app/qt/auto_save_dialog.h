// The auto-save dialog of a model without a name: "Disable Autosave" or
// "Save File As...".
#pragma once

#include <QDialog>

class QPushButton;

namespace zol {

class TAutoSaveDlg : public QDialog {
 public:
  explicit TAutoSaveDlg(QWidget* parent = nullptr);
  // Runs the dialog modally: true for "Save File As...".
  bool AskSaveAs();

  QPushButton* DisableButton;
  QPushButton* SaveAsButton;
};

}  // namespace zol
