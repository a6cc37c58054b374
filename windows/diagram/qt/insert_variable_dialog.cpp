/*
 * Lets the user pick a variable and which of its parts to insert. The model builds the list and
 * judges the choice; the form copies the check boxes and the current row into it. Hiding arrays
 * takes effect at once by refilling the list, the rest waits for OK.
 */
#include "windows/diagram/qt/insert_variable_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

TInsertVarintoRTFDlgForm::TInsertVarintoRTFDlgForm(TInsertVarintoRTFDlg& model, QWidget* parent)
    : TDlgForm(0, parent), model_(model) {
  setWindowTitle(QStringLiteral("Insert Variable"));
  auto* layout = new QHBoxLayout(this);
  list_ = new QListWidget;
  layout->addWidget(list_);
  auto* column = new QVBoxLayout;
  hideArrays_ = new QCheckBox(QStringLiteral("Hide array variables"));
  name_ = new QCheckBox(QStringLiteral("Name"));
  value_ = new QCheckBox(QStringLiteral("Value"));
  units_ = new QCheckBox(QStringLiteral("Units"));
  hideArrays_->setChecked(model_.HideArrays);
  name_->setChecked(model_.Name);
  value_->setChecked(model_.Value);
  units_->setChecked(model_.Units);
  for (QCheckBox* box : {hideArrays_, name_, value_, units_}) column->addWidget(box);
  column->addStretch();
  auto* buttons =
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  layout->addLayout(column);
  connect(hideArrays_, &QCheckBox::clicked, this, [this](bool hide) {
    model_.HideArrays = hide;
    FillList();
  });
  FillList();
}

// Rows are added in the order of model_.List, so a row number is also an index into it. Refilling
// moves the selection back to the first row.
void TInsertVarintoRTFDlgForm::FillList() {
  model_.FillList();
  list_->clear();
  for (const auto& entry : model_.List) list_->addItem(ToQString(entry.Name));
  if (list_->count() > 0) list_->setCurrentRow(0);
}

void TInsertVarintoRTFDlgForm::accept() {
  model_.Name = name_->isChecked();
  model_.Value = value_->isChecked();
  model_.Units = units_->isChecked();
  // currentRow is -1 when the list is empty, and the model gets that value. If OKBtnClick returns
  // false, the dialog stays open with its entries.
  model_.Selected = list_->currentRow();
  if (model_.OKBtnClick()) TDlgForm::accept();
}

}  // namespace zol
