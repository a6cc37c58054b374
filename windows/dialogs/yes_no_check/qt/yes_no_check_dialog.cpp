/*
 * Builds the question window from the texts of a YesNoChkQuestion, runs it modally and hands back
 * both the answer and the state of the check box.
 */
#include "windows/dialogs/yes_no_check/qt/yes_no_check_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/dialog_state.h"
#include "platform/qt/qt_text.h"

namespace zol {

TYesNoChkDlg::TYesNoChkDlg(const YesNoChkQuestion& question, QWidget* parent) : QDialog(parent) {
  setWindowTitle(ToQString(question.Caption()));
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  Label1 = new QLabel(ToQString(question.Message()), this);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label1->setAlignment(Qt::AlignCenter);
  YesBtn = new QPushButton(QStringLiteral("Yes"), this);
  NoBtn = new QPushButton(QStringLiteral("No"), this);
  // Makes Enter answer Yes.
  YesBtn->setDefault(true);
  theCB = new QCheckBox(ToQString(question.CheckText()), this);
  theCB->setChecked(question.Chked);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(YesBtn);
  buttons->addWidget(NoBtn);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(buttons);
  layout->addWidget(theCB);
  connect(YesBtn, &QPushButton::clicked, this, [this] { done(YesNoChkYes); });
  connect(NoBtn, &QPushButton::clicked, this, [this] { done(YesNoChkNo); });
  // The layout keeps the window at its size hint, so long message texts widen it and the user
  // cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

int AskYesNoChk(YesNoChkQuestion& question, QWidget* parent) {
  TYesNoChkDlg dialog(question, parent);
  // The old flag is put back rather than cleared, so a question asked from within another dialog
  // leaves that one marked as active.
  const bool wasOpen = DialogActive;
  DialogActive = true;
  const int result = dialog.exec();
  DialogActive = wasOpen;
  // Copied back whatever the answer was, also when the window was just closed.
  question.Chked = dialog.Chked();
  return result;
}

}  // namespace zol
