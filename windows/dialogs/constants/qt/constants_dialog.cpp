/*
 * Gives the two constants forms their widgets and leaves the rules to them. TNewConstDlg copies
 * its edits into its form before asking it anything, and shows the outcome by closing or by moving
 * the focus. TConstantDlg passes each action to ConstantsForm and then either closes or calls
 * Reload, which redraws the grid and buttons from the form. How the dialog closes matters: done()
 * restores the old list unless the result is Accepted or the window was closed through its frame.
 */
#include "windows/dialogs/constants/qt/constants_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

TNewConstDlg::TNewConstDlg(QWidget* parent) : TDlgForm(NewConstantForm::HelpContext, parent) {
  setWindowTitle(QString::fromLatin1(NewConstantForm::Caption));
  NameE = new QLineEdit(this);
  DescriptE = new QLineEdit(this);
  ValueB = new QRadioButton(QStringLiteral("Value"), this);
  StringB = new QRadioButton(QStringLiteral("String"), this);
  // Checked before the toggled signal is connected, so the constructor calls ShowKind itself
  // further down.
  ValueB->setChecked(true);

  ValueBox = new QGroupBox(this);
  // The value edits are children of the group box, so ShowKind can hide them together with it.
  SIValueE = new QLineEdit(ValueBox);
  SIUnitsE = new QLineEdit(ValueBox);
  EngValueE = new QLineEdit(ValueBox);
  EngUnitsE = new QLineEdit(ValueBox);
  ConvertBtn = new QPushButton(QStringLiteral("Convert"), ValueBox);
  auto* values = new QGridLayout(ValueBox);
  values->addWidget(new QLabel(QStringLiteral("Value")), 0, 1);
  values->addWidget(new QLabel(QStringLiteral("Units")), 0, 2);
  values->addWidget(new QLabel(QStringLiteral("SI")), 1, 0);
  values->addWidget(SIValueE, 1, 1);
  values->addWidget(SIUnitsE, 1, 2);
  values->addWidget(new QLabel(QStringLiteral("Eng")), 2, 0);
  values->addWidget(EngValueE, 2, 1);
  values->addWidget(EngUnitsE, 2, 2);
  values->addWidget(ConvertBtn, 3, 1);

  StringBox = new QGroupBox(this);
  StringEdit = new QLineEdit(StringBox);
  auto* text = new QVBoxLayout(StringBox);
  text->addWidget(new QLabel(QStringLiteral("Enter a string constant")));
  text->addWidget(StringEdit);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);

  auto* names = new QGridLayout;
  names->addWidget(new QLabel(QStringLiteral("Name")), 0, 0);
  names->addWidget(NameE, 0, 1);
  names->addWidget(new QLabel(QStringLiteral("Description")), 1, 0);
  names->addWidget(DescriptE, 1, 1);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(ValueB);
  kinds->addWidget(StringB);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(names);
  layout->addLayout(kinds);
  layout->addWidget(ValueBox);
  layout->addWidget(StringBox);
  layout->addLayout(buttons);
  // Ties the dialog's size to its contents, so it follows when one group box replaces the other;
  // the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ShowKind();

  // The form is brought up to date first because ConvertEnabled looks at its copies and not at the
  // widgets. Typing "5" on one side alone enables Convert; filling the other side disables it
  // again.
  auto valueEdited = [this] {
    TakeEdits();
    ConvertBtn->setEnabled(form_.ConvertEnabled());
  };
  connect(SIValueE, &QLineEdit::textChanged, this, valueEdited);
  connect(EngValueE, &QLineEdit::textChanged, this, valueEdited);
  // The two radio buttons exclude each other, so ValueB toggles on every change of kind and one
  // connection is enough.
  connect(ValueB, &QRadioButton::toggled, this, [this] { ShowKind(); });
  connect(ConvertBtn, &QPushButton::clicked, this, [this] {
    TakeEdits();
    form_.ConvertClick();
    SIValueE->setText(ToQString(form_.SIValueE));
    EngValueE->setText(ToQString(form_.EngValueE));
    FocusRefused();
  });
  // The dialog closes only when the form has accepted the constant; otherwise it stays open with
  // the typed texts in place.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    TakeEdits();
    if (form_.OKClick()) {
      accept();
    } else {
      FocusRefused();
    }
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies every edit, including those in the hidden group box; StringChosen tells the form which of
// them count.
void TNewConstDlg::TakeEdits() {
  form_.NameE = FromQString(NameE->text());
  form_.DescriptE = FromQString(DescriptE->text());
  form_.SIValueE = FromQString(SIValueE->text());
  form_.SIUnitsE = FromQString(SIUnitsE->text());
  form_.EngValueE = FromQString(EngValueE->text());
  form_.EngUnitsE = FromQString(EngUnitsE->text());
  form_.StringEdit = FromQString(StringEdit->text());
  form_.StringChosen = StringB->isChecked();
}

// Switching kinds only hides a group, so its texts are still there when the user switches back.
// TakeEdits also carries the new choice into the form.
void TNewConstDlg::ShowKind() {
  const bool isString = StringB->isChecked();
  ValueBox->setVisible(!isString);
  StringBox->setVisible(isString);
  TakeEdits();
  ConvertBtn->setEnabled(form_.ConvertEnabled());
  adjustSize();
}

// With Focus at None, as after a successful conversion, it returns early, so edit is set whenever
// it is used. Selecting the text lets the user type straight over the refused entry.
void TNewConstDlg::FocusRefused() {
  QLineEdit* edit = nullptr;
  switch (form_.Focus) {
    case NewConstantForm::Field::Name: edit = NameE; break;
    case NewConstantForm::Field::SIValue: edit = SIValueE; break;
    case NewConstantForm::Field::EngValue: edit = EngValueE; break;
    case NewConstantForm::Field::None: return;
  }
  edit->selectAll();
  edit->setFocus();
}

TConstantDlg::TConstantDlg(QWidget* parent) : TDlgForm(ConstantsForm::HelpContext, parent) {
  setWindowTitle(QString::fromLatin1(ConstantsForm::Caption));
  setSizeGripEnabled(true);
  setMinimumSize(ConstantsForm::MinWidth, ConstantsForm::MinHeight);
  Grid = new QTableWidget(this);
  Grid->setColumnCount(ConstantsForm::ColumnCount);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->verticalHeader()->hide();
  // The Units column takes up the remaining width, which is why only the first three widths are
  // set and remembered.
  Grid->horizontalHeader()->setStretchLastSection(true);
  Grid->horizontalHeader()->setSectionsClickable(true);
  Grid->horizontalHeader()->setHighlightSections(false);
  QStringList headers;
  for (const char* header : ConstantsForm::Headers) headers << QString::fromLatin1(header);
  Grid->setHorizontalHeaderLabels(headers);

  OKBtn = new QPushButton(QStringLiteral("Paste"), this);
  AddBtn = new QPushButton(QStringLiteral("Add"), this);
  StoreBtn = new QPushButton(QStringLiteral("Store"), this);
  // Created without a caption: Reload sets it from DoneCaption, which AddConstant changes to
  // "Cancel".
  CancelBtn = new QPushButton(this);
  OKBtn->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(StoreBtn);
  buttons->addStretch();
  buttons->addWidget(AddBtn);
  buttons->addStretch();
  buttons->addWidget(CancelBtn);
  buttons->addSpacing(30);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Grid, 1);
  layout->addLayout(buttons);

  // The size of the last closing in this run, else the designed one.
  const ConstantsDialogGeometry& kept = ConstantsGeometry;
  // The designed sizes are for 96 dpi. At 120 dpi the scale is 1.25, so 640 by 300 becomes 800 by
  // 375 and the Description column goes from 280 to 350. Remembered sizes are already in screen
  // pixels and are used unscaled.
  const double scale = logicalDpiX() / 96.0;
  for (int c = 0; c < 3; ++c) {
    Grid->setColumnWidth(c, kept.firstOpening
                                ? static_cast<int>(ConstantsForm::DesignColumnWidths[c] * scale)
                                : kept.columnWidths[static_cast<std::size_t>(c)]);
  }
  if (kept.firstOpening) {
    resize(static_cast<int>(640 * scale), static_cast<int>(300 * scale));
  } else {
    resize(kept.width, kept.height);
  }

  connect(Grid->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int col) {
    form_.HeaderClick(col);
    Reload();
  });
  // The grid counts constants from 0 and the form from 1, its row 0 being the header. Without a
  // current cell the grid reports -1, which becomes 0, a row that PasteClick turns down.
  connect(Grid, &QTableWidget::currentCellChanged, this,
          [this](int row) { form_.SelectedRow = row + 1; });
  // PasteClick has already kept the list by the time accept() runs, and the Accepted result stops
  // done() from restoring it.
  auto paste = [this] {
    form_.PasteClick(form_.SelectedRow);
    accept();
  };
  connect(OKBtn, &QPushButton::clicked, this, paste);
  connect(Grid, &QTableWidget::cellDoubleClicked, this, paste);
  connect(AddBtn, &QPushButton::clicked, this, [this] { AddBtnClick(); });
  connect(StoreBtn, &QPushButton::clicked, this, [this] {
    if (form_.StoreClick()) accept();
  });
  // Rejecting leads to done(), which puts back the list as it was at the opening.
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  Reload();
}

// The constant is copied into the list while the inner dialog still exists. Reload then shows the
// new row as selected and swaps Paste for Store.
void TConstantDlg::AddBtnClick() {
  TNewConstDlg add(this);
  if (add.exec() != QDialog::Accepted) return;
  form_.AddConstant(add.ConstantV());
  Reload();
}

// Brings all widgets in line with the form, so it has to run after each form call that changes the
// list or the button states.
void TConstantDlg::Reload() {
  const int rows = form_.RowCount() - 1;
  Grid->setRowCount(rows);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < ConstantsForm::ColumnCount; ++col) {
      QTableWidgetItem* item = Grid->item(row, col);
      // Cells made by an earlier call are reused; only rows that are new need items.
      if (!item) {
        item = new QTableWidgetItem;
        Grid->setItem(row, col, item);
      }
      item->setText(ToQString(form_.CellText(col, row + 1)));
    }
  }
  // The form's row 1 is grid row 0. With an empty list there is no such cell and SelectedRow stays
  // 1, which PasteClick refuses because RowCount() is then 1.
  Grid->setCurrentCell(form_.SelectedRow - 1, 0);
  OKBtn->setVisible(form_.PasteVisible);
  StoreBtn->setVisible(form_.StoreVisible);
  AddBtn->setEnabled(form_.AddEnabled);
  StoreBtn->setEnabled(form_.StoreEnabled);
  CancelBtn->setText(ToQString(form_.DoneCaption));
}

// Clearing firstOpening makes the next dialog take these sizes instead of the designed ones.
void TConstantDlg::RememberGeometry() {
  ConstantsGeometry.firstOpening = false;
  ConstantsGeometry.width = width();
  ConstantsGeometry.height = height();
  for (int c = 0; c < 3; ++c)
    ConstantsGeometry.columnWidths[static_cast<std::size_t>(c)] = Grid->columnWidth(c);
}

void TConstantDlg::closeEvent(QCloseEvent* event) {
  // Closing through the frame keeps the list as it is now.
  closing_ = true;
  // Both this call and the flag come before the base class, whose close handling can reject the
  // dialog and so reach done(); the flag then keeps done() from undoing the list.
  form_.FrameClose();
  TDlgForm::closeEvent(event);
}

// Accepting and rejecting both pass through here, so the geometry is remembered either way.
void TConstantDlg::done(int result) {
  if (result != QDialog::Accepted && !closing_) form_.DoneClick();
  RememberGeometry();
  TDlgForm::done(result);
}

// Blocks until the dialog is closed. The dialog object then goes away, and its size lives on in
// ConstantsGeometry.
void OpenConstantsDialog(QWidget* parent) {
  TConstantDlg dialog(parent);
  dialog.exec();
}

}  // namespace zol
