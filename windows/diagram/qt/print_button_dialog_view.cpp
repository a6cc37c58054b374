/*
 * Adds a choice of two print actions to the common button dialog. The radio buttons' ids are the
 * values of the model's ActionGroup, so FollowModel and TakeEntries move the choice across without
 * a table.
 */
#include "windows/diagram/qt/print_button_dialog_view.h"

#include <QRadioButton>
#include <algorithm>

namespace zol {

namespace {

constexpr int PrintButtonDialogHelp = 339;

}  // namespace

TPrintButtonDlgForm::TPrintButtonDlgForm(TPrintButtonDlg& dialog, QWidget* parent)
    : ButtonDialogForm(dialog, PrintButtonDialogHelp,
                       QStringLiteral("Print Button Characteristics"),
                       TPrintButtonDlg::DeleteResult, parent),
      dialog_(dialog) {
  auto* group = new QGroupBox(QStringLiteral("Action"), this);
  auto* column = new QVBoxLayout(group);
  ActionGroup = new QButtonGroup(this);
  // The order matters: the position in this array becomes the button's id and so the value kept in
  // the model.
  const QString actions[] = {QStringLiteral("Print Diagram Window with no confirmation"),
                             QStringLiteral("Bring up Print Dialog Window")};
  for (int n = 0; n < 2; ++n) {
    auto* choice = new QRadioButton(actions[n], group);
    ActionGroup->addButton(choice, n);
    column->addWidget(choice);
  }
  Extras()->addWidget(group);
  Start();
}

void TPrintButtonDlgForm::FollowModel() {
  ButtonDialogForm::FollowModel();
  // An id other than 0 or 1 finds no button, and the present choice stays.
  if (QAbstractButton* chosen = ActionGroup->button(dialog_.ActionGroup)) chosen->setChecked(true);
}

void TPrintButtonDlgForm::TakeEntries() {
  ButtonDialogForm::TakeEntries();
  // With nothing checked checkedId gives -1, which is taken as action 0.
  dialog_.ActionGroup = std::max(0, ActionGroup->checkedId());
}

}  // namespace zol
