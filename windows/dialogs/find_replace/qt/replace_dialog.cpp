/*
 * Adds the replacement field and two buttons to the shared find controls and passes presses to the
 * one ReplaceDialogModel. ReplaceText outlives a showing: it fills the field when the dialog is
 * shown and is stored again when it is hidden.
 */
#include "windows/dialogs/find_replace/qt/replace_dialog.h"

#include "platform/qt/qt_text.h"

namespace zol {

TReplaceDialog::TReplaceDialog(QWidget* parent)
    : TFindControls(QStringLiteral("Replace"), parent),
      Label2(new QLabel(QStringLiteral("Re&place with:"), this)),
      ReplaceWith(new QLineEdit(this)),
      Replace(new QPushButton(QStringLiteral("&Replace"), this)),
      ReplaceAll(new QPushButton(QStringLiteral("Replace &All"), this)) {
  Label2->setBuddy(ReplaceWith);
  Grid->addWidget(Label2, 1, 0);
  Grid->addWidget(ReplaceWith, 1, 1);
  // Find Next is at 0 and Cancel at 1, so inserting at 1 and then 2 gives Find Next, Replace,
  // Replace All, Cancel.
  Buttons->insertWidget(1, Replace);
  Buttons->insertWidget(2, ReplaceAll);
  const auto act =
      [this](void (ReplaceDialogModel::*action)(const FindDialogInput&, const std::string&)) {
        (ReplaceDialog().*action)(Input(), FromQString(ReplaceWith->text()));
        Acted();
      };
  connect(FindNext, &QPushButton::clicked, this, [this] {
    ReplaceDialog().FindNext(Input(), FromQString(ReplaceWith->text()));
    Acted();
  });
  // The lambda holds its own copy of act, since the local one ends with the constructor.
  connect(Replace, &QPushButton::clicked, this, [act] { act(&ReplaceDialogModel::ReplaceOne); });
  connect(ReplaceAll, &QPushButton::clicked, this, [act] { act(&ReplaceDialogModel::ReplaceAll); });
  connect(TopRB, &QRadioButton::clicked, this, [] { ReplaceDialog().TopOfFile(); });
}

void TReplaceDialog::showEvent(QShowEvent* event) {
  TFindControls::showEvent(event);
  ShowState(ReplaceDialog().Activate());
  ReplaceWith->setText(ToQString(ReplaceText));
}

void TReplaceDialog::hideEvent(QHideEvent* event) {
  ReplaceText = FromQString(ReplaceWith->text());
  TFindControls::hideEvent(event);
}

}  // namespace zol
