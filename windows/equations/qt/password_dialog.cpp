/*
 * Runs a password prompt that takes one entry, or two equal ones while ConfirmIt is set.
 * OKBtnClick decides whether OK closes the dialog, moves on to the second round or goes back to
 * the first through StartOver. FirstTime and FirstPassWord carry the state between the two rounds.
 */
#include "windows/equations/qt/password_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "core/alerts.h"
#include "core/equations_lock.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/qt/window_bases.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {
const QString FirstCaption = QStringLiteral("Enter Password (case-sensitive)");
}  // namespace

TPassWordDlg::TPassWordDlg(QWidget* parent)
    : QDialog(parent),
      PasswordEdit(new QLineEdit(this)),
      OKBtn(new QPushButton(QStringLiteral("OK"), this)),
      CancelBtn(new QPushButton(QStringLiteral("Cancel"), this)),
      Label1(new QLabel(QStringLiteral("Password:"), this)) {
  setWindowTitle(FirstCaption);
  PasswordEdit->setMaxLength(static_cast<int>(MaxPasswordLength));
  PasswordEdit->setEchoMode(QLineEdit::Password);
  PasswordEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 120;"));  // "x"
  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(PasswordEdit, 0, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons, 1, 0, 1, 2);
  KeepContentSize(*this);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

std::string TPassWordDlg::Entry() const {
  // The edit's own limit counts UTF-16 units while this cut counts bytes, so the result stays
  // within MaxPasswordLength even where a character converts to several bytes.
  return FromQString(PasswordEdit->text()).substr(0, MaxPasswordLength);
}

void TPassWordDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PasswordEdit->clear();
  PasswordEdit->setFocus();
}

void TPassWordDlg::StartOver() {
  FirstTime = true;
  setWindowTitle(FirstCaption);
  PasswordEdit->clear();
  PasswordEdit->setFocus();
}

void TPassWordDlg::OKBtnClick() {
  const std::string entry = Entry();
  // Tested ahead of both rounds, so an entry holding a space or a closing brace is never accepted;
  // an empty entry passes.
  if (entry.find_first_of(" }") != std::string::npos) {
    ShowAlert(GetMessageText(ErrPasswordCharacters), AlertWarning, true);
    StartOver();
    return;
  }
  if (!ConfirmIt) {
    accept();
  } else if (FirstTime) {
    FirstTime = false;
    setWindowTitle(QStringLiteral("Re-enter Password for confirmation"));
    FirstPassWord = entry;
    PasswordEdit->clear();
    PasswordEdit->setFocus();
  } else if (entry != FirstPassWord) {
    // A mismatch drops both entries: FirstTime becomes true again, and the next OK stores a new
    // FirstPassWord.
    ShowAlert(GetMessageText(MsgPasswordsDiffer), AlertWarning, true);
    StartOver();
  } else {
    accept();
  }
}

}  // namespace zol
