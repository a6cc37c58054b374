// TFileErrDlg: "Correct Problem with Lookup File", shown while a lookup text
// file is read when a cell of its first row is not a number.  The file is
// shown read-only; the user says how to read it again.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "core/user_interface.h"

namespace zol {

class TFileErrDlg : public TDlgForm {
 public:
  // Shows the problem's file, skip count and separator.
  explicit TFileErrDlg(const LookupFileProblem& problem, QWidget* parent = nullptr);

  QLabel* MessageLabel;
  QLabel* FileL;
  QPlainTextEdit* REdit;
  QLabel* Label3;
  QCheckBox* SkipRowsCB;
  QSpinBox* SpinRows;
  QComboBox* DelimBox;
  QCheckBox* ReadHeadersCB;
  QCheckBox* ReadUnitsCB;
  QCheckBox* StringCB;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  // The answers after OK.
  LookupFileProblem Answer() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LookupFileProblem problem_;
  // The caret's line and column in the label.
  void ShowCaretPlace();
};

// Asks the user through the dialog; false when cancelled.
bool AskLookupFileProblem(LookupFileProblem& problem);

}  // namespace zol
