// "Notice!": the library folders to copy beside a distributable program,
// checked by the user, and the Include button for single files.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "windows/dialogs/distributable/library_notice.h"

namespace zol {

class TStdAloneMsgDlg : public QDialog {
 public:
  explicit TStdAloneMsgDlg(const std::string& exeName, QWidget* parent = nullptr);

  LibraryNotice Notice;
  QPlainTextEdit* Memo1;
  QListWidget* FileList;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* IncludeBtn;

 private:
  void ShowList();
  void ReadChecks();
};

// Shows the dialog modally; true when it closed with OK (the copies made).
bool AskLibraryNotice(const std::string& exeName, QWidget* parent);

}  // namespace zol
