/*
 * Adds a file name row to the shared button dialog. FollowModel fills it from the model, and its
 * label is underlined while the model's NameUnderlined says so.
 */
#include "windows/diagram/qt/load_save_button_dialog_view.h"

#include <QHBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

constexpr int LoadSaveButtonDialogHelp = 308;

}  // namespace

TLoadSaveButtonInfoDlgForm::TLoadSaveButtonInfoDlgForm(TLoadSaveButtonInfoDlg& dialog,
                                                       QWidget* parent)
    : ButtonDialogForm(dialog, LoadSaveButtonDialogHelp, ToQString(dialog.Caption()),
                       TLoadSaveButtonInfoDlg::DeleteResult, parent),
      dialog_(dialog) {
  auto* row = new QHBoxLayout;
  FileNameLabel = new QLabel(QStringLiteral("FileName$"), this);
  FileName = new QLineEdit(this);
  // Display only: nothing here writes this text back to the model.
  FileName->setEnabled(false);
  row->addWidget(FileNameLabel);
  row->addWidget(FileName, 1);
  Extras()->addLayout(row);
  // The file name's variable comes with the name, as the place does.
  connect(NameEdit, &QLineEdit::textEdited, this, [this] { FollowUnderline(); });
  // Comes after the row is built, because FollowModel writes to it.
  Start();
}

void TLoadSaveButtonInfoDlgForm::FollowModel() {
  ButtonDialogForm::FollowModel();
  FileName->setText(ToQString(dialog_.FileName));
  FollowUnderline();
}

void TLoadSaveButtonInfoDlgForm::FollowUnderline() {
  // The font is copied so that only the underline changes. setText does not emit textEdited, so
  // FollowModel calls this itself.
  QFont font = FileNameLabel->font();
  font.setUnderline(dialog_.NameUnderlined());
  FileNameLabel->setFont(font);
}

}  // namespace zol
