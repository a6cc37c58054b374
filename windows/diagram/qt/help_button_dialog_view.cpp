/*
 * Adds a help file name with a Browse button to the common button dialog. The text is kept in the
 * dialog model, which decides whether OK is enabled. FollowModel moves the model into the controls
 * and TakeEntries moves the controls into the model; both run the base class part first.
 */
#include "windows/diagram/qt/help_button_dialog_view.h"

#include <QFileDialog>
#include <QHBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

constexpr int HelpButtonDialogHelp = 312;

}  // namespace

THelpButtonInfoDlgForm::THelpButtonInfoDlgForm(THelpButtonInfoDlg& dialog, QWidget* parent)
    : ButtonDialogForm(dialog, HelpButtonDialogHelp, QStringLiteral("Help Button Information"),
                       THelpButtonInfoDlg::DeleteResult, parent),
      dialog_(dialog) {
  auto* row = new QHBoxLayout;
  Edit2 = new QLineEdit(this);
  Edit2->setMaxLength(255);
  Browse = new QPushButton(QStringLiteral("Browse"), this);
  row->addWidget(new QLabel(QStringLiteral("Help File Name:"), this));
  row->addWidget(Edit2, 1);
  row->addWidget(Browse);
  Extras()->addLayout(row);
  // textChanged also fires for setText, so OK is updated whether the name was typed or came from
  // FollowModel.
  connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& text) {
    dialog_.Edit2 = FromQString(text);
    OKBtn->setEnabled(dialog_.OKEnabled());
  });
  connect(Browse, &QPushButton::clicked, this, [this] { BrowseClick(); });
  // Comes last: FollowModel and TakeEntries use Edit2, so it must exist before anything can reach
  // them.
  Start();
}

void THelpButtonInfoDlgForm::FollowModel() {
  ButtonDialogForm::FollowModel();
  Edit2->setText(ToQString(dialog_.Edit2));
  OKBtn->setEnabled(dialog_.OKEnabled());
}

void THelpButtonInfoDlgForm::TakeEntries() {
  ButtonDialogForm::TakeEntries();
  dialog_.Edit2 = FromQString(Edit2->text());
}

void THelpButtonInfoDlgForm::BrowseClick() {
  QFileDialog browse(this, QStringLiteral("Browse for help file"));
  // Applies to a name typed without an extension: "guide" becomes "guide.hlp".
  browse.setDefaultSuffix(QStringLiteral("hlp"));
  browse.setNameFilters(
      {QStringLiteral("Portable Document Files (*.pdf)"), QStringLiteral("HTML files (*.htm)"),
       QStringLiteral("Compiled Help files (*.chm)"), QStringLiteral("Text files (*.txt)"),
       QStringLiteral("Older Help Files (*.hlp)"), QStringLiteral("All files (*)")});
  if (browse.exec() != QDialog::Accepted || browse.selectedFiles().isEmpty()) return;
  // Entries typed so far are saved first, because FollowModel refills the controls from the model
  // and would otherwise undo them. A cancelled file dialog returns before this and changes
  // nothing.
  TakeEntries();
  dialog_.BrowseChosen(FromQString(browse.selectedFiles().first()));
  FollowModel();
}

}  // namespace zol
