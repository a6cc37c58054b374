/*
 * Joins the Find dialog's controls to the shared FindDialogModel, activated at each showing so
 * that the next search counts as a first one.
 */
#include "windows/dialogs/find_replace/qt/find_dialog.h"

namespace zol {

TFindDialog::TFindDialog(QWidget* parent) : TFindControls(QStringLiteral("Find"), parent) {
  connect(FindNext, &QPushButton::clicked, this, [this] {
    FindDialog().FindNext(Input());
    Acted();
  });
  connect(TopRB, &QRadioButton::clicked, this, [] { FindDialog().TopOfFile(); });
}

void TFindDialog::showEvent(QShowEvent* event) {
  TFindControls::showEvent(event);
  ShowState(FindDialog().Activate());
}

}  // namespace zol
