/*
 * Lets the user insert or delete table rows in one dialog and lookup table columns in another,
 * each a view over a form object that it holds by reference and that must outlive it. A shared
 * helper builds and lays out the controls, and each dialog keeps the pointers and adds its own
 * texts. Reload copies the form into the controls and ReadControls copies them back. A click on a
 * radio button reads first and reloads after, so the form decides what is enabled without losing
 * numbers already entered. OK reads the controls once more before the form acts.
 */
#include "windows/tables/qt/insert_rows_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

// The mode and place radio buttons in their groups, the number fields and
// the buttons laid out the same way in both dialogs.
struct InsertControls {
  // These are plain pointers. The widgets belong to the dialog or to a group box in it, so the
  // struct can be copied and dropped freely.
  QRadioButton* insert;
  QRadioButton* remove;
  QRadioButton* top;
  QRadioButton* bottom;
  QRadioButton* after;
  QSpinBox* afterEdit;
  QSpinBox* countEdit;
  QLabel* countLabel;
  QPushButton* ok;
  QPushButton* cancel;
};

// The three place buttons' texts and choice as the dialog's model has them.
template <class Form>
void ShowPlaces(const Form& form, QRadioButton* top, QRadioButton* bottom, QRadioButton* after) {
  top->setText(ToQString(form.PlaceText(InsertPlace::AtTop)));
  bottom->setText(ToQString(form.PlaceText(InsertPlace::AtBottom)));
  after->setText(ToQString(form.PlaceText(InsertPlace::After)));
  // Qt does not let the checked button of an exclusive group be unchecked directly; it gives way
  // when another is checked. Going from AtTop to After, the first call changes nothing and the
  // last one moves the mark.
  top->setChecked(form.Where == InsertPlace::AtTop);
  bottom->setChecked(form.Where == InsertPlace::AtBottom);
  after->setChecked(form.Where == InsertPlace::After);
}

// The mode and place buttons come back without text, which the caller and ShowPlaces set. The
// table box is made by the caller because its type differs between the two dialogs, so it must
// exist before this call.
InsertControls MakeControls(QDialog& dialog, QWidget* tableBox, const QString& countText,
                            int maxNumber) {
  InsertControls c;
  // Radio buttons exclude each other among siblings of one parent. The two group boxes therefore
  // keep the mode and the place as separate choices.
  auto* mode = new QGroupBox(&dialog);
  c.insert = new QRadioButton(mode);
  c.remove = new QRadioButton(mode);
  auto* modeLayout = new QVBoxLayout(mode);
  modeLayout->addWidget(c.insert);
  modeLayout->addWidget(c.remove);
  auto* place = new QGroupBox(&dialog);
  c.top = new QRadioButton(place);
  c.bottom = new QRadioButton(place);
  c.after = new QRadioButton(place);
  c.afterEdit = new QSpinBox(place);
  // The spin box clamps what it is given, so a form value of 0 would show as 1 and be read back as
  // 1.
  c.afterEdit->setRange(1, maxNumber);
  auto* placeLayout = new QGridLayout(place);
  placeLayout->addWidget(c.top, 0, 0);
  placeLayout->addWidget(c.bottom, 1, 0);
  placeLayout->addWidget(c.after, 2, 0);
  placeLayout->addWidget(c.afterEdit, 2, 1);
  c.countLabel = new QLabel(countText, &dialog);
  c.countEdit = new QSpinBox(&dialog);
  c.countEdit->setRange(1, maxNumber);
  c.ok = new QPushButton(QStringLiteral("OK"), &dialog);
  c.cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  c.ok->setDefault(true);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Table Name"), &dialog));
  top->addWidget(tableBox);
  auto* groups = new QHBoxLayout;
  groups->addWidget(mode);
  groups->addWidget(place);
  auto* count = new QHBoxLayout;
  count->addWidget(c.countLabel);
  count->addWidget(c.countEdit);
  count->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(c.ok);
  buttons->addWidget(c.cancel);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(top);
  layout->addLayout(groups);
  layout->addLayout(count);
  layout->addLayout(buttons);
  return c;
}

// The third button need not be passed: when neither of these two is checked, the place is After.
InsertPlace PlaceOf(const QRadioButton* top, const QRadioButton* bottom) {
  if (top->isChecked()) return InsertPlace::AtTop;
  if (bottom->isChecked()) return InsertPlace::AtBottom;
  return InsertPlace::After;
}

}  // namespace

TInsertRunsDlg::TInsertRunsDlg(InsertRunsForm& form, QWidget* parent)
    : TDlgForm(form.HelpContext(), parent), form_(form) {
  setWindowTitle(ToQString(form_.Caption()));
  TableIDBox = new TableChoiceBox(form_.TableIDBox, this);
  TableIDBox->setMinimumWidth(200);
  const InsertControls c =
      MakeControls(*this, TableIDBox, ToQString(form_.CountLabel()), InsertRunsForm::MaxRows);
  InsertButton = c.insert;
  DeleteButton = c.remove;
  Attop = c.top;
  Atbottom = c.bottom;
  AfterRow = c.after;
  AfterRowEdit = c.afterEdit;
  RowsEdit = c.countEdit;
  Number = c.countLabel;
  OKBtn = c.ok;
  CancelBtn = c.cancel;
  InsertButton->setText(ToQString(form_.ModeText(true)));
  DeleteButton->setText(ToQString(form_.ModeText(false)));
  Reload();
  // The clicked signal comes from the user and not from setChecked, so Reload cannot start this
  // handler again. Reading first matters: with 5 entered and 1 still in the form, Reload alone
  // would put the 1 back.
  for (QRadioButton* button : {InsertButton, DeleteButton, Attop, Atbottom, AfterRow})
    connect(button, &QRadioButton::clicked, this, [this] {
      ReadControls();
      Reload();
    });
  // A new table affects only the OK button here, so the other controls are left as they are.
  TableIDBox->ChoiceChanged = [this] { OKBtn->setEnabled(form_.OKEnabled()); };
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    ReadControls();
    form_.OKBtnClick();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &TInsertRunsDlg::reject);
  // With deletion unavailable there is no mode to choose, so the user can start at the count.
  if (!form_.DeleteEnabled) RowsEdit->setFocus();
}

// Shows the form's present state. It overwrites the number fields, so pending entries must have
// gone through ReadControls before.
void TInsertRunsDlg::Reload() {
  InsertButton->setChecked(form_.doInsert);
  DeleteButton->setChecked(!form_.doInsert);
  InsertButton->setEnabled(form_.InsertEnabled);
  DeleteButton->setEnabled(form_.DeleteEnabled);
  ShowPlaces(form_, Attop, Atbottom, AfterRow);
  AfterRowEdit->setValue(form_.Row);
  AfterRowEdit->setEnabled(form_.RowEnabled());
  RowsEdit->setValue(form_.NRows);
  TableIDBox->Reload();
  OKBtn->setEnabled(form_.OKEnabled());
}

// The table choice is not read here, unlike in the columns dialog, which takes its table index
// from a plain combo box.
void TInsertRunsDlg::ReadControls() {
  form_.doInsert = InsertButton->isChecked();
  form_.Where = PlaceOf(Attop, Atbottom);
  form_.Row = AfterRowEdit->value();
  form_.NRows = RowsEdit->value();
}

// The form hears of the cancel before the dialog closes. Overriding reject, rather than handling
// only the button, also covers other dismissals that Qt sends through it.
void TInsertRunsDlg::reject() {
  form_.CancelBtnClick();
  TDlgForm::reject();
}

TInsertColsDlg::TInsertColsDlg(InsertColsForm& form, QWidget* parent)
    : TDlgForm(InsertColsForm::HelpContext, parent), form_(form) {
  setWindowTitle(QStringLiteral("Insert or Delete Lookup Table Columns"));
  TableIDBox = new QComboBox(this);
  for (const std::string& table : form_.Tables) TableIDBox->addItem(ToQString(table));
  // The index is set after the items are added, as an empty combo box has no entry to select.
  TableIDBox->setCurrentIndex(form_.TableIndex);
  const InsertControls c =
      MakeControls(*this, TableIDBox, QStringLiteral("No. of Columns"), InsertColsForm::MaxColumns);
  InsertButton = c.insert;
  DeleteButton = c.remove;
  Attop = c.top;
  Atbottom = c.bottom;
  AfterRow = c.after;
  AfterColEdit = c.afterEdit;
  ColsEdit = c.countEdit;
  OKBtn = c.ok;
  CancelBtn = c.cancel;
  InsertButton->setText(QStringLiteral("Insert Columns"));
  DeleteButton->setText(QStringLiteral("Delete Columns"));
  Reload();
  for (QRadioButton* button : {Attop, Atbottom, AfterRow})
    connect(button, &QRadioButton::clicked, this, [this] {
      ReadControls();
      Reload();
    });
  // A change of mode also goes through SetInsert, and the reload then shows whatever the form
  // holds afterwards.
  for (QRadioButton* button : {InsertButton, DeleteButton})
    connect(button, &QRadioButton::clicked, this, [this] {
      ReadControls();
      form_.SetInsert(InsertButton->isChecked());
      Reload();
    });
  // The dialog closes only when the form reports success; otherwise it stays open with the entries
  // as they were.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    ReadControls();
    if (form_.OKBtnClick()) accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TInsertColsDlg::Reload() {
  InsertButton->setChecked(form_.doInsert);
  DeleteButton->setChecked(!form_.doInsert);
  ShowPlaces(form_, Attop, Atbottom, AfterRow);
  AfterColEdit->setValue(form_.Col);
  AfterColEdit->setEnabled(form_.ColEnabled());
  ColsEdit->setValue(form_.NCols);
}

void TInsertColsDlg::ReadControls() {
  form_.doInsert = InsertButton->isChecked();
  form_.Where = PlaceOf(Attop, Atbottom);
  form_.Col = AfterColEdit->value();
  form_.NCols = ColsEdit->value();
  // Qt gives -1 when nothing is selected, which is stored as 0, so the index is never negative
  // even with no tables.
  form_.TableIndex = std::max(TableIDBox->currentIndex(), 0);
}

}  // namespace zol
