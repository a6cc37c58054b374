/*
 * Puts a LibraryNotice on screen as a list with check boxes and runs it modally. Notice holds the
 * data and the list widget is only its picture: ShowList rebuilds the widget from Notice, and
 * ReadChecks brings the user's checks back. Both go by row number, so the two lists must keep the
 * same lines in the same order.
 */
#include "windows/dialogs/distributable/qt/library_notice_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/dialog_state.h"
#include "platform/qt/qt_text.h"

namespace zol {

TStdAloneMsgDlg::TStdAloneMsgDlg(const std::string& exeName, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Notice!"));
  Memo1 = new QPlainTextEdit(QString::fromLatin1(LibraryNoticeText), this);
  Memo1->setReadOnly(true);
  Memo1->setMaximumHeight(110);
  // The notice wraps at the box's width.
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FileList = new QListWidget(this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  IncludeBtn = new QPushButton(QStringLiteral("Include"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(IncludeBtn);
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo1);
  layout->addWidget(FileList);
  layout->addLayout(buttons);
  resize(460, 360);

  Notice.theExeName = exeName;
  Notice.ListLibraryFolders();
  ShowList();
  connect(IncludeBtn, &QPushButton::clicked, this, [this] {
    // The checks are read first, because ShowList clears the widget and would otherwise lose those
    // made since the last reading.
    ReadChecks();
    Notice.Include();
    ShowList();
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    // Notice.Ok copies by the checked flags in Notice, not by the widget, so they must be current.
    ReadChecks();
    Notice.Ok();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TStdAloneMsgDlg::ShowList() {
  FileList->clear();
  for (const NoticeLine& line : Notice.FileList) {
    auto* item = new QListWidgetItem(ToQString(line.text), FileList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(line.checked ? Qt::Checked : Qt::Unchecked);
  }
}

void TStdAloneMsgDlg::ReadChecks() {
  for (int row = 0; row < FileList->count(); ++row)
    Notice.FileList[static_cast<std::size_t>(row)].checked =
        FileList->item(row)->checkState() == Qt::Checked;
}

bool AskLibraryNotice(const std::string& exeName, QWidget* parent) {
  TStdAloneMsgDlg dialog(exeName, parent);
  // The former value is put back rather than false, since this dialog can open on top of another
  // that has set the flag.
  const bool wasOpen = DialogActive;
  DialogActive = true;
  const bool ok = dialog.exec() == QDialog::Accepted;
  DialogActive = wasOpen;
  return ok;
}

}  // namespace zol
