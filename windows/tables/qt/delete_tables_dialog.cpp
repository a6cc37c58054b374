/*
 * Shows two small dialogs, one choosing tables to delete and one asking for the title and size of
 * a new lookup table. Both leave the work to a form they refer to. The delete dialog writes the
 * selection into its form at every change, while the lookup dialog hands over its fields only when
 * OK is pressed and stays open if the form refuses them.
 */
#include "windows/tables/qt/delete_tables_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

QHBoxLayout* ButtonRow(QPushButton* ok, QPushButton* cancel) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  return buttons;
}

}  // namespace

TDeleteTableDlg::TDeleteTableDlg(DeleteTableForm& form, QWidget* parent)
    : TDlgForm(form.HelpContext(), parent), form_(form) {
  TableListBox = new QListWidget(this);
  TableListBox->setSelectionMode(QAbstractItemView::MultiSelection);
  for (const std::string& line : form_.Lines) TableListBox->addItem(ToQString(line));
  // List rows and form_.Selected share their indexes. The selection is restored before the signal
  // is connected, because the handler rewrites all flags: with true, false, true, selecting row 0
  // would already have overwritten row 2's flag with false.
  for (int i = 0; i < TableListBox->count(); ++i)
    TableListBox->item(i)->setSelected(form_.Selected[static_cast<std::size_t>(i)]);
  if (form_.TopIndex < TableListBox->count())
    TableListBox->scrollToItem(TableListBox->item(form_.TopIndex),
                               QAbstractItemView::PositionAtTop);
  Delete = new QPushButton(QStringLiteral("Delete"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TableListBox);
  layout->addLayout(ButtonRow(Delete, CancelBtn));
  connect(TableListBox, &QListWidget::itemSelectionChanged, this, [this] { TableListBoxClick(); });
  connect(Delete, &QPushButton::clicked, this, [this] {
    form_.DeleteClick();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // No signal came from the restored selection, so the handler is called once by hand to set the
  // Delete button's state.
  TableListBoxClick();
  // Replaces the title the handler has just set; the next selection change goes back to the plain
  // Caption().
  setWindowTitle(ToQString(form_.Caption(true)));
}

void TDeleteTableDlg::TableListBoxClick() {
  for (int i = 0; i < TableListBox->count(); ++i)
    form_.Selected[static_cast<std::size_t>(i)] = TableListBox->item(i)->isSelected();
  setWindowTitle(ToQString(form_.Caption()));
  Delete->setEnabled(form_.DeleteEnabled());
}

TNewLookupDlg::TNewLookupDlg(NewLookupForm& form, QWidget* parent)
    : TDlgForm(NewLookupForm::HelpContext, parent), form_(form) {
  setWindowTitle(QStringLiteral("New Lookup Table"));
  // Must run before the controls are built, as they take their first values from the form.
  form_.FormActivate();
  TitleEdit = new QLineEdit(ToQString(form_.TitleEdit), this);
  ColumnsEdit = new QSpinBox(this);
  ColumnsEdit->setRange(1, NewLookupForm::MaxColumns);
  ColumnsEdit->setValue(form_.ColumnsEdit);
  RowsEdit = new QSpinBox(this);
  RowsEdit->setRange(1, NewLookupForm::MaxRows);
  RowsEdit->setValue(form_.RowsEdit);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Title"), TitleEdit);
  fields->addRow(QStringLiteral("No. of Columns"), ColumnsEdit);
  fields->addRow(QStringLiteral("No. of Rows"), RowsEdit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(ButtonRow(OKBtn, CancelBtn));
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &TNewLookupDlg::reject);
}

void TNewLookupDlg::OKBtnClick() {
  form_.TitleEdit = FromQString(TitleEdit->text());
  form_.ColumnsEdit = ColumnsEdit->value();
  form_.RowsEdit = RowsEdit->value();
  // On a refusal the dialog stays open with the title selected, ready to be typed over.
  if (form_.OKBtnClick()) return accept();
  TitleEdit->setFocus();
  TitleEdit->selectAll();
}

// Esc comes this way too, so the form hears of every cancel before the dialog closes.
void TNewLookupDlg::reject() {
  form_.CancelBtnClick();
  TDlgForm::reject();
}

}  // namespace zol
