/*
 * Lets the user pick one of the offered clipboard formats from a list. The model turns the offered
 * names into entries, the form shows their captions in the same order, and accepting writes the
 * chosen row back as FormatNo. Cancel goes through reject and leaves FormatNo alone.
 */
#include "windows/diagram/qt/paste_format_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zol {

TPasteSpecialDlgForm::TPasteSpecialDlgForm(TPasteSpecialDlg& model,
                                           const std::vector<std::string>& offered, QWidget* parent)
    : TDlgForm(0, parent), model_(model) {
  setWindowTitle(QStringLiteral("Select clipboard format to paste"));
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget;
  model_.FormActivate(offered);
  // List is read only after FormActivate was given the offered formats.
  for (const auto& entry : model_.List) list_->addItem(QString::fromLatin1(entry.Caption.c_str()));
  if (list_->count() > 0) list_->setCurrentRow(0);
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(QStringLiteral("Paste"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void TPasteSpecialDlgForm::accept() {
  // The row serves as an index into the model's List because the rows were added in its order.
  // With an empty list currentRow gives -1.
  model_.FormatNo = list_->currentRow();
  TDlgForm::accept();
}

}  // namespace zol
