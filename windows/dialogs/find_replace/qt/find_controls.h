// The controls that the Find and the Replace dialog share: the text, the
// two options, where the search starts, and the Cancel button that reads
// "Done" once a button has acted.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "windows/dialogs/find_replace/find_replace.h"

namespace zol {

class TFindControls : public QDialog {
 public:
  TFindControls(const QString& caption, QWidget* parent);

  QLabel* FindWhatLabel;
  QLineEdit* FindWhat;
  QCheckBox* WholeWord;
  QCheckBox* MatchCase;
  QGroupBox* GroupBox1;
  QRadioButton* CursorPosRB;
  QRadioButton* TopRB;
  QPushButton* FindNext;
  QPushButton* Cancel;

 protected:
  // The rows below the find text (the Replace dialog puts its own there)
  // and the column of buttons.
  QGridLayout* Grid;
  QVBoxLayout* Buttons;
  // Shows what the model gives as the dialog opens.
  void ShowState(const FindDialogShown& shown);
  // The controls as the user left them.
  FindDialogInput Input() const;
  // A button acted: the dialog stays up and Cancel reads "Done".
  void Acted();
  // The text typed is the text searched for, also without a search.
  void hideEvent(QHideEvent* event) override;
};

}  // namespace zol
