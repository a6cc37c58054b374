/*
 * Puts two dialogs on screen, one altering a single table column and the other altering Parametric
 * tables. Each dialog refers to a form that holds the state: ReadControls copies the widgets into
 * it, the form acts, and Reload writes the result back to the widgets. Reload overwrites whatever
 * was typed, so handlers that call it read the controls first. OK and Apply share one Run, which
 * wraps the form's action in a model-changing command and repaints the table windows. The openers
 * prepare the table, run the dialog modally and tell whether it closed with OK.
 */
#include "windows/tables/qt/alter_values_dialogs.h"

#include <QGridLayout>
#include <functional>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/program_flags.h"
#include "core/window_commands.h"
#include "platform/qt/qt_text.h"
#include "windows/tables/table_dialog_windows.h"
#include "windows/tables/table_editing.h"

namespace zol {

namespace {

// Items stand in the order of IncTypeTexts, and both dialogs cast an item's index straight to
// IncType, so the two orders must agree.
QComboBox* StepList(QWidget* parent) {
  auto* box = new QComboBox(parent);
  for (const char* text : TableChangeForm::IncTypeTexts) box->addItem(QString::fromLatin1(text));
  return box;
}

QHBoxLayout* ButtonRow(QPushButton* ok, QPushButton* cancel, QPushButton* apply) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(apply);
  return row;
}

// Puts the focus on the edit a refusal named, its text selected.
void FocusOn(QWidget* widget) {
  if (!widget) return;
  widget->setFocus();
  // QWidget has no selectAll, so each kind of edit is tried by cast; a cast that does not match
  // gives null and is skipped.
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
  if (auto* spin = qobject_cast<QSpinBox*>(widget)) spin->selectAll();
}

// The edits of the fields a refusal can name (null: the dialog has none).
struct FieldEdits {
  QWidget* first;
  QWidget* second;
  QWidget* lastRow;
  QWidget* equation;
  void Focus(ChangeField field) const {
    switch (field) {
      case ChangeField::FirstValue: return FocusOn(first);
      case ChangeField::IncorLast: return FocusOn(second);
      case ChangeField::LastRunV: return FocusOn(lastRow);
      case ChangeField::EquationEdit: return FocusOn(equation);
      case ChangeField::None: return;
    }
  }
};

// OK runs the dialog's action and closes when it completed; Apply runs it
// and stays; Cancel rejects.
void ConnectButtons(QDialog& dialog, QPushButton* ok, QPushButton* apply, QPushButton* cancel,
                    const std::function<bool()>& run) {
  // The lambdas copy run, because the parameter refers to a temporary that is gone once this call
  // ends.
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog, run] {
    if (run()) dialog.accept();
  });
  QObject::connect(apply, &QPushButton::clicked, &dialog, [run] { run(); });
  // reject is virtual, so this member pointer still reaches the dialog's own override, which
  // informs the form before closing.
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

}  // namespace

TTableChgDlg::TTableChgDlg(TableChangeForm& form, QWidget* parent)
    : TDlgForm(TableChangeForm::HelpContext, parent), form_(form) {
  setWindowTitle(ToQString(form_.Caption));
  ClearValues = new QRadioButton(ToQString(form_.ClearText()), this);
  SetValues = new QRadioButton(ToQString(form_.ValuesText()), this);
  SetEquation = new QRadioButton(QStringLiteral("Enter Equation"), this);
  FirstRunV = new QSpinBox(this);
  LastRunV = new QSpinBox(this);
  LastRunV->setRange(1, TableChangeForm::MaxRows);
  ValuesGB = new QGroupBox(ToQString(form_.ValuesText()), this);
  FirstValueL = new QLabel(QStringLiteral("First Value"), ValuesGB);
  FirstValue = new QLineEdit(ValuesGB);
  LastIncBox = StepList(ValuesGB);
  IncorLast = new QLineEdit(ValuesGB);
  Units1 = new QLabel(ToQString(form_.Units), ValuesGB);
  Units2 = new QLabel(ToQString(form_.Units), ValuesGB);
  RepeatApplyCB = new QCheckBox(ValuesGB);
  RepeatApplyBox = new QComboBox(ValuesGB);
  for (const char* text : TableChangeForm::PatternTexts)
    RepeatApplyBox->addItem(QString::fromLatin1(text));
  RepeatApplyRowsEdit = new QSpinBox(ValuesGB);
  RepeatApplyRowsEdit->setRange(2, TableChangeForm::MaxRows);
  RepeatApplyLabel = new QLabel(QStringLiteral("rows"), ValuesGB);
  auto* values = new QGridLayout(ValuesGB);
  values->addWidget(FirstValueL, 0, 0);
  values->addWidget(FirstValue, 0, 1);
  values->addWidget(Units1, 0, 2);
  values->addWidget(LastIncBox, 1, 0);
  values->addWidget(IncorLast, 1, 1);
  values->addWidget(Units2, 1, 2);
  auto* pattern = new QHBoxLayout;
  pattern->addWidget(RepeatApplyCB);
  pattern->addWidget(RepeatApplyBox);
  pattern->addWidget(RepeatApplyRowsEdit);
  pattern->addWidget(RepeatApplyLabel);
  pattern->addStretch();
  values->addLayout(pattern, 2, 0, 1, 3);
  EquationGB =
      new QGroupBox(QStringLiteral("Enter Equation (Use #x to refer to values in column x)"), this);
  CName = new QLabel(ToQString(form_.EquationLabel()), EquationGB);
  EquationEdit = new QLineEdit(EquationGB);
  auto* equation = new QHBoxLayout(EquationGB);
  equation->addWidget(CName);
  equation->addWidget(EquationEdit);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  Apply = new QPushButton(QStringLiteral("Apply"), this);
  OKBtn->setDefault(true);

  auto* actions = new QVBoxLayout;
  actions->addWidget(ClearValues);
  actions->addWidget(SetValues);
  actions->addWidget(SetEquation);
  auto* rows = new QGridLayout;
  rows->addWidget(new QLabel(QStringLiteral("First Row"), this), 0, 0);
  rows->addWidget(FirstRunV, 0, 1);
  rows->addWidget(new QLabel(QStringLiteral("Last Row"), this), 1, 0);
  rows->addWidget(LastRunV, 1, 1);
  auto* top = new QHBoxLayout;
  top->addLayout(actions);
  top->addStretch();
  top->addLayout(rows);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(ValuesGB);
  layout->addWidget(EquationGB);
  layout->addLayout(ButtonRow(OKBtn, CancelBtn, Apply));
  KeepContentSize(*this);

  // A string column has only its text; Parametric tables have no equation.
  SetEquation->setVisible(form_.EquationOffered);
  SetEquation->setEnabled(form_.EquationOffered);
  // These widgets are hidden, not removed: ReadControls still reads them, so the form gets back
  // the values Reload put there.
  if (form_.isStrVar) {
    FirstValueL->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{LastIncBox, IncorLast, Units1, Units2, RepeatApplyCB,
                                         RepeatApplyBox, RepeatApplyRowsEdit, RepeatApplyLabel})
      w->hide();
  }
  Reload();
  // clicked is sent for the user's clicks but not for setChecked, so the Reload inside the handler
  // cannot start it again.
  for (QRadioButton* button : {ClearValues, SetValues, SetEquation})
    connect(button, &QRadioButton::clicked, this, [this] {
      ReadControls();
      Reload();
      // The focus moves after Reload, which makes the chosen group visible and whose setText would
      // drop an earlier selection.
      if (SetValues->isChecked()) FocusOn(FirstValue);
      if (SetEquation->isChecked()) FocusOn(EquationEdit);
    });
  // activated reports only the user's choices, not setCurrentIndex, so Reload cannot re-enter this
  // handler.
  connect(LastIncBox, &QComboBox::activated, this, [this](int index) {
    ReadControls();
    form_.LastIncBoxChange(static_cast<IncType>(index));
    Reload();
  });
  connect(RepeatApplyBox, &QComboBox::activated, this, [this](int index) {
    ReadControls();
    form_.RepeatApplyBoxChange(index);
    Reload();
  });
  connect(RepeatApplyCB, &QCheckBox::clicked, this, [this] {
    ReadControls();
    Reload();
  });
  ConnectButtons(*this, OKBtn, Apply, CancelBtn, [this] { return Run(); });
}

void TTableChgDlg::Reload() {
  // The buttons are exclusive, and Qt ignores setChecked(false) on the checked one. Checking the
  // new button is what clears the old: going from Clear to Values, the first line does nothing and
  // the second switches both.
  ClearValues->setChecked(form_.Action == ChangeAction::Clear);
  SetValues->setChecked(form_.Action == ChangeAction::Values);
  SetEquation->setChecked(form_.Action == ChangeAction::Equation);
  ValuesGB->setVisible(form_.Action == ChangeAction::Values);
  EquationGB->setVisible(form_.Action == ChangeAction::Equation);
  // The range is set before the value because setValue clamps: when the limit grows from 10 to 20
  // and the first row is 15, the other order would show 10.
  FirstRunV->setRange(1, form_.FirstRunMax);
  FirstRunV->setValue(form_.FirstRunV);
  LastRunV->setValue(form_.LastRunV);
  FirstValue->setText(ToQString(form_.FirstValue));
  IncorLast->setText(ToQString(form_.IncorLast));
  LastIncBox->setCurrentIndex(form_.theIncType);
  // Without the string test this line could bring back the label that the constructor hid for a
  // string column.
  Units2->setVisible(!form_.isStrVar && form_.Units2Visible());
  RepeatApplyCB->setChecked(form_.RepeatApplyCB);
  RepeatApplyBox->setCurrentIndex(form_.RepeatApplyItemIndex);
  RepeatApplyRowsEdit->setValue(form_.RepeatApplyRows);
  RepeatApplyBox->setEnabled(form_.RepeatApplyCB);
  RepeatApplyRowsEdit->setEnabled(form_.RepeatApplyCB);
  EquationEdit->setText(ToQString(form_.EquationEdit));
}

void TTableChgDlg::ReadControls() {
  // Values is the fallback, so the form gets an action even when neither of the other buttons is
  // checked.
  form_.Action = ClearValues->isChecked()   ? ChangeAction::Clear
                 : SetEquation->isChecked() ? ChangeAction::Equation
                                            : ChangeAction::Values;
  form_.FirstRunV = FirstRunV->value();
  form_.LastRunV = LastRunV->value();
  form_.FirstValue = FromQString(FirstValue->text());
  form_.IncorLast = FromQString(IncorLast->text());
  // A combo box with no current item reports -1; the max turns that into 0, the first step type.
  form_.theIncType = static_cast<IncType>(std::max(LastIncBox->currentIndex(), 0));
  form_.RepeatApplyCB = RepeatApplyCB->isChecked();
  form_.RepeatApplyItemIndex = std::max(RepeatApplyBox->currentIndex(), 0);
  form_.RepeatApplyRows = RepeatApplyRowsEdit->value();
  form_.EquationEdit = FromQString(EquationEdit->text());
}

// Serves both OK and Apply. The result starts as false and is set by the callback, so OK closes
// the dialog only when the form reports completion.
bool TTableChgDlg::Run() {
  ReadControls();
  bool closed = false;
  RunWindowCommand(CommandEffect::ChangesModel, [&] { closed = form_.OKBtnClick(); });
  RepaintTableWindows();
  // Shows what the action left in the form. It must precede the focus call, since setText would
  // clear the selection made there.
  Reload();
  FieldEdits{FirstValue, IncorLast, LastRunV, EquationEdit}.Focus(form_.Focus);
  return closed;
}

// Cancel and Esc both arrive here. The form cancels before the repaint, so the table windows draw
// the state it leaves behind.
void TTableChgDlg::reject() {
  form_.CancelBtnClick();
  RepaintTableWindows();
  TDlgForm::reject();
}

TAlterValuesDlg::TAlterValuesDlg(AlterValuesForm& form, QWidget* parent)
    : TDlgForm(AlterValuesForm::HelpContext, parent), form_(form) {
  setWindowTitle(QString::fromLatin1(AlterValuesForm::Caption));
  TableIDBox = new TableChoiceBox(form_.TableIDBox, this);
  TableIDBox->setMinimumWidth(200);
  ListBox = new QListWidget(this);
  FirstValueL = new QLabel(QStringLiteral("First Value"), this);
  FirstValue = new QLineEdit(this);
  LastIncBox = StepList(this);
  IncorLast = new QLineEdit(this);
  ClearValues = new QRadioButton(QStringLiteral("Clear Values"), this);
  SetValues = new QRadioButton(QStringLiteral("Set Values"), this);
  SpinFirst = new QSpinBox(this);
  SpinFirst->setRange(1, AlterValuesForm::MaxFirstRun);
  SpinLast = new QSpinBox(this);
  SpinLast->setRange(1, AlterValuesForm::MaxLastRun);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  Apply = new QPushButton(QStringLiteral("Apply"), this);
  OKBtn->setDefault(true);
  auto* tableRow = new QHBoxLayout;
  tableRow->addWidget(new QLabel(QStringLiteral("Table Name"), this));
  tableRow->addWidget(TableIDBox);
  auto* right = new QGridLayout;
  right->addWidget(SetValues, 0, 0);
  right->addWidget(ClearValues, 0, 1);
  right->addWidget(FirstValueL, 1, 0);
  right->addWidget(FirstValue, 1, 1);
  right->addWidget(LastIncBox, 2, 0);
  right->addWidget(IncorLast, 2, 1);
  right->addWidget(new QLabel(QStringLiteral("First Run"), this), 3, 0);
  right->addWidget(SpinFirst, 3, 1);
  right->addWidget(new QLabel(QStringLiteral("Last Run"), this), 4, 0);
  right->addWidget(SpinLast, 4, 1);
  right->setRowStretch(5, 1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(ListBox);
  middle->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tableRow);
  layout->addLayout(middle);
  layout->addLayout(ButtonRow(OKBtn, CancelBtn, Apply));
  // The first filling happens before any callback is attached, so it cannot be mistaken for a
  // change by the user.
  Reload();
  // Entries go into the form before it reacts to the new table, because the Reload at the end
  // replaces the list and every entry.
  TableIDBox->TableShown = [this](std::int32_t) {
    ReadControls();
    form_.TableIDBoxChange();
    RepaintTableWindows();
    Reload();
  };
  TableIDBox->ChoiceChanged = [this] { OKBtn->setEnabled(form_.TableIDBox.AllowsOK()); };
  connect(ListBox, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means no current item, and the row the form already holds needs no work. Beyond this
    // test the controls still show the old item's entries, so they are read before ListBoxClick
    // gets the new row.
    if (row < 0 || row == form_.ItemIndex) return;
    ReadControls();
    form_.ListBoxClick(row);
    Reload();
  });
  for (QRadioButton* button : {ClearValues, SetValues})
    connect(button, &QRadioButton::clicked, this, [this] {
      ReadControls();
      Reload();
    });
  ConnectButtons(*this, OKBtn, Apply, CancelBtn, [this] { return Run(); });
}

void TAlterValuesDlg::Reload() {
  // Refilling the list changes its current row. Blocking its signals until the function returns
  // keeps the row handler from reading half-loaded controls into the form.
  const QSignalBlocker block(ListBox);
  ListBox->clear();
  for (const std::string& title : form_.ListBox) ListBox->addItem(ToQString(title));
  ListBox->setCurrentRow(form_.ItemIndex);
  FirstValue->setText(ToQString(form_.FirstValue));
  IncorLast->setText(ToQString(form_.IncorLast));
  LastIncBox->setCurrentIndex(form_.theIncType);
  SetValues->setChecked(form_.SetValues);
  ClearValues->setChecked(!form_.SetValues);
  SetValues->setEnabled(form_.SetValuesEnabled);
  // With Clear Values chosen these fields are disabled but keep their text, and ReadControls still
  // reads it, so it is there again when Set Values is chosen.
  for (QWidget* w : std::initializer_list<QWidget*>{FirstValueL, FirstValue, LastIncBox, IncorLast})
    w->setEnabled(form_.SetValues);
  SpinFirst->setValue(form_.SpinFirst);
  SpinLast->setValue(form_.SpinLast);
  OKBtn->setEnabled(form_.TableIDBox.AllowsOK());
}

void TAlterValuesDlg::ReadControls() {
  form_.FirstValue = FromQString(FirstValue->text());
  form_.IncorLast = FromQString(IncorLast->text());
  form_.theIncType = static_cast<IncType>(std::max(LastIncBox->currentIndex(), 0));
  form_.SetValues = SetValues->isChecked();
  form_.SpinFirst = SpinFirst->value();
  form_.SpinLast = SpinLast->value();
}

// Unlike the column dialog's Run this one does not reload, so the entries stay as typed after
// Apply or a refusal.
bool TAlterValuesDlg::Run() {
  ReadControls();
  bool done = false;
  RunWindowCommand(CommandEffect::ChangesModel, [&] { done = form_.FillTable(); });
  DocumentSaved = false;
  RepaintTableWindows();
  // The last run takes the place of the last row, and the null stands for the equation edit this
  // dialog does not have.
  FieldEdits{FirstValue, IncorLast, SpinLast, nullptr}.Focus(form_.Focus);
  return done;
}

void TAlterValuesDlg::reject() {
  form_.CancelBtnClick();
  RepaintTableWindows();
  TDlgForm::reject();
}

// True only when OK closed the dialog: Apply followed by Cancel gives false, and so does a failed
// preparation, after which no dialog opens.
bool OpenTableChange(TableForm& table, std::int32_t column, QWidget* parent) {
  if (!PrepareTableChange(table, column)) return false;
  // The selection is taken before it is cleared below. The form is declared ahead of the dialog so
  // that it outlives the dialog's reference to it.
  TableChangeForm form(table, column, TableSelection(table));
  ClearSelection(table);  // the dialog has it now
  TTableChgDlg dialog(form, parent);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  RepaintTableWindows();
  return accepted;
}

// When the preparation fails no dialog opens. As above, the form must be declared before the
// dialog that refers to it.
bool OpenAlterValues(QWidget* parent) {
  if (!PrepareAlterValues()) return false;
  AlterValuesForm form;
  TAlterValuesDlg dialog(form, parent);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  RepaintTableWindows();
  return accepted;
}

}  // namespace zol
